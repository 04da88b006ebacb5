/*
 * Answers the app-log calls from the local store and one experiments file, and journals those that
 * report or change something. On success, initialize hands the ids to the callback, and
 * LoadExperiments then reads the file and tells the callback what came of it. A later
 * pullAbTestConfigs repeats only that second half. The experiment getters work on the copy in
 * memory, while the id getters go to the store.
 */
#include "services/local/local_app_log.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "services/value_text.h"

namespace brightmere::services {

namespace {

constexpr std::string_view DeviceIdName = "appLog.deviceId";
constexpr std::string_view InstallIdName = "appLog.installId";
constexpr std::string_view SsidName = "appLog.ssid";
constexpr std::string_view UserIdName = "appLog.userId";
constexpr std::string_view ExperimentsFileName = "ab_config.json";

/// The SDK takes such an entry, without a word, for an experiment that the player is not in.
void WarnOfMissingVids(const Dictionary& experiments) {
    // Only warns: the entry stays in use, and getAbSdkVersion still joins its vid if that has any
    // text.
    for (const auto& [key, experiment] : experiments) {
        if (!ParseNumber<int>(experiment.Member("vid").Text()))
            Console::LogWarning(fmt::format("{}: {}.vid is not a whole number", ExperimentsFileName, key));
    }
}

}  // namespace

void LocalAppLog::initialize(const std::string& appId, bool isDebug, ZoltAppLogCallback& callback) {
    appId_ = appId;
    // Held by address, so the callback must outlive every answer still to come.
    callback_ = &callback;
    Record("initialize", {{"debug", isDebug}});
    Answer([this](bool succeeded) {
        if (!succeeded) return;
        const std::string did = Store().KeptId(DeviceIdName);
        const std::string iid = Store().KeptId(InstallIdName);
        callback_->onIdLoaded(did, iid, Store().KeptId(SsidName));
        LoadExperiments();
    });
}

void LocalAppLog::pullAbTestConfigs() {
    Record("pullAbTestConfigs");
    // Before initialize there is nobody to tell, and LoadExperiments uses callback_ without a
    // check.
    if (!callback_) return;
    Answer([this](bool succeeded) {
        if (succeeded) LoadExperiments();
    });
}

void LocalAppLog::LoadExperiments() {
    // A file that yields no object leaves the experiments as they were, and the callback then
    // hears false.
    Dictionary loaded = Store().ReadObject(ExperimentsFileName).value_or(experiments_);
    const bool changed = loaded != experiments_;
    experiments_ = std::move(loaded);
    // The new set is already in place here, because getAbSdkVersion reads experiments_, and so
    // does a callback that asks for a value.
    if (changed) {
        WarnOfMissingVids(experiments_);
        callback_->onAbVidsChange(getAbSdkVersion(), externalAbVersion_);
    }
    callback_->onRemoteAbConfigGet(changed);
}

std::string LocalAppLog::getAbConfig(const std::string& key, const std::string& defaultText,
                                     AbType /*type*/) const {
    const Value& value = experiments_.Get(key).Member("val");
    // Only a null val gives way to the default; an empty text is returned as it is.
    return value.IsNull() ? defaultText : value.Text();
}

std::string LocalAppLog::getAllAbTestConfigs() const {
    return ToJson(experiments_);
}

std::string LocalAppLog::getAbSdkVersion() const {
    std::string vids;
    for (const auto& [key, experiment] : experiments_) {
        const std::string vid = experiment.Member("vid").Text();
        // Vids 12 and 40 give "12,40"; an entry without one adds no stray comma.
        if (!vid.empty()) vids += (vids.empty() ? "" : ",") + vid;
    }
    return vids;
}

void LocalAppLog::setExternalAbVersion(const std::string& version) {
    // Raises no callback itself: the version goes out with the next onAbVidsChange.
    externalAbVersion_ = version;
    Record("setExternalAbVersion", {{"version", version}});
}

void LocalAppLog::onEventV3(const std::string& eventName, const std::string& json) {
    // Parsed params nest in the record as JSON; text that does not parse is recorded as a plain
    // string.
    Record("onEventV3", {{"name", eventName}, {"params", ParseJson(json).value_or(json)}});
}

void LocalAppLog::setCustomHeaderInfo(const std::string& key, const std::string& value) {
    Record("setCustomHeaderInfo", {{"name", key}, {"value", value}});
}

void LocalAppLog::removeCustomHeaderInfo(const std::string& key) {
    Record("removeCustomHeaderInfo", {{"name", key}});
}

void LocalAppLog::RecordProfile(std::string call, const std::string& json) const {
    Record(std::move(call), {{"params", ParseJson(json).value_or(json)}});
}

void LocalAppLog::setUserUniqueID(const std::string& id) {
    Store().Keep(UserIdName, id);
    Record("setUserUniqueID", {{"userId", id}});
}

std::string LocalAppLog::getUserUniqueID() const {
    return Store().Kept(UserIdName).Text();
}

std::string LocalAppLog::getDeviceId() const {
    return Store().Kept(DeviceIdName).Text();
}

std::string LocalAppLog::getSsid() const {
    return Store().Kept(SsidName).Text();
}

std::string LocalAppLog::getIid() const {
    return Store().Kept(InstallIdName).Text();
}

}  // namespace brightmere::services
