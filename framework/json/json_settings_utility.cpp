#include "framework/json/json_settings_utility.h"

#include "engine/base/log.h"
#include "framework/core/statics_for_tests.h"

namespace brightmere {

namespace {

constexpr int IndentWidth = 2;

constexpr JsonSettings DefaultSettings{.ignoreReferenceLoops = true, .typeNames = true, .converters = true};

JsonSettings sharedSettings = DefaultSettings;

}  // namespace

const JsonSettings& JsonSettingsUtility::JsonSetting() {
    return sharedSettings;
}

void JsonSettingsUtility::SetJsonSetting(const JsonSettings& settings) {
    sharedSettings = settings;
}

bool JsonSettingsUtility::Attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Console::LogException(error);
        return false;
    }
}

std::string JsonSettingsUtility::Dump(const JsonSerializer::Json& json, JsonFormatting formatting) {
    return formatting == JsonFormatting::Indented ? json.dump(IndentWidth) : json.dump();
}

void JsonSettingsUtility::FileUtility::WarnOutsideEditor() {
    Console::LogWarning("非编辑器模式请使用Resources加载");
}

namespace testing {

void ResetJsonSettings() {
    sharedSettings = DefaultSettings;
}

}  // namespace testing

}  // namespace brightmere
