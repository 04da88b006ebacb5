// Reads and writes JSON with the game's shared settings. A fault is logged and gives an empty result.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_serializer.h"

namespace brightmere {

enum class JsonFormatting { None, Indented };

class JsonSettingsUtility {
public:
    static const JsonSettings& JsonSetting();
    static void SetJsonSetting(const JsonSettings& settings);

    template <class T>
    static std::string Serialize(const T& value, JsonFormatting formatting = JsonFormatting::None,
                                 const JsonSettings& settings = JsonSetting()) {
        std::string text;
        Attempt([&] { text = Dump(JsonSerializer(settings).Write(value), formatting); });
        return text;
    }

    /// A default `T` after a fault; ask for an optional or a shared pointer to tell the difference.
    template <class T>
    static T Deserialize(std::string_view json) {
        T value{};
        return Fill(json, value, JsonSetting()) ? value : T{};
    }

    /// After a fault the target keeps what had been read until then.
    template <class T>
    static void Populate(std::string_view json, T& target) {
        Fill(json, target, JsonSetting());
    }

    /// Uses the serialiser's defaults instead of the shared settings.
    template <std::derived_from<ScriptableRecord> T>
    static std::shared_ptr<T> DeserializeScriptableRecord(std::string_view json) {
        std::shared_ptr<T> record = ScriptableRecordConverter<T>::Create(RecordType::Of<T>());
        return Fill(json, record, JsonSettings{}) ? record : nullptr;
    }

    /// Loose files are for editing tools; the running game reads its package, and writes none.
    class FileUtility {
    public:
        template <class T>
        static std::optional<T> EditorLoadJson(std::string_view /*relativePath*/) {
            WarnOutsideEditor();
            return std::nullopt;
        }
        template <class T>
        static void EditorSaveJson(const T& /*data*/, std::string_view /*fullPath*/) {}

    private:
        static void WarnOutsideEditor();
    };

private:
    template <class T>
    static bool Fill(std::string_view json, T& target, const JsonSettings& settings) {
        return Attempt([&] { JsonSerializer(settings).Read(JsonSerializer::Parse(json), target); });
    }
    static bool Attempt(const std::function<void()>& work);
    static std::string Dump(const JsonSerializer::Json& json, JsonFormatting formatting);
};

}  // namespace brightmere
