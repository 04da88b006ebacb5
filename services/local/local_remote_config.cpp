/*
 * Plays a remote configuration from a JSON file by moving values through separate maps. Fetch, or
 * a change that WatchFile notices, reads the file into fetched_; Activate copies that into active_
 * and keeps it for later runs. GetValue looks only at active_ and defaults_, so a fetched value
 * stays out of sight until Activate is called.
 */
#include "services/local/local_remote_config.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/runtime/time.h"
#include "engine/tasks/waits.h"
#include "services/value_text.h"

namespace brightmere::services {

namespace {

constexpr std::string_view FileName = "remote_config.json";
constexpr std::string_view ActiveName = "remoteConfig.active";
constexpr float WatchIntervalSeconds = 1;
constexpr std::chrono::minutes ThrottleTime{30};

template <class Entries>
std::vector<std::string> DistinctKeys(const Entries& entries) {
    std::set<std::string> keys;
    for (const auto& [key, text] : entries) keys.insert(key);
    return {keys.begin(), keys.end()};
}

}  // namespace

// fetched_ starts as a copy of active_, so an Activate before the first successful Fetch changes
// nothing. This relies on active_ being declared before fetched_.
LocalRemoteConfig::LocalRemoteConfig(LocalContext& context)
    : LocalService(context, "remoteConfig"),
      file_(Store().Folder() / FileName),
      active_(ValuesOf(Store().Kept(ActiveName).Members())),
      fetched_(active_) {}

LocalRemoteConfig::Values LocalRemoteConfig::ValuesOf(const Dictionary& object) {
    Values values;
    for (const auto& [key, value] : object) {
        if (!value.IsNull()) values[key] = value.As<std::string>() ? value.Text() : ToJson(value);
    }
    return values;
}

void LocalRemoteConfig::SetDefaults(const Dictionary& defaults, std::function<void()> onDone) {
    defaults_ = ValuesOf(defaults);
    After(0, std::move(onDone));
}

void LocalRemoteConfig::Fetch(std::function<void(TaskOutcome)> onDone) {
    Record("Fetch");
    Answer([this, onDone = std::move(onDone)](bool isConnected) {
        // The file is read only when the answer is a success. A missing file reads as an empty
        // object, so such a fetch completes and leaves fetched_ empty.
        if (isConnected && ReadFile()) {
            info_ = {.status = FetchInfo::Status::Success, .fetchTime = Time::UtcNow()};
            onDone(TaskOutcome::Completed);
            return;
        }
        const bool isThrottled = FlagSetting("throttled");
        // Set field by field, so that fetchTime still tells of the last success. A success
        // replaces the whole of info_ and thereby clears the failure fields.
        info_.status = FetchInfo::Status::Failure;
        info_.failureReason =
            isThrottled ? FetchInfo::FailureReason::Throttled : FetchInfo::FailureReason::Error;
        info_.throttledUntil = isThrottled ? Time::UtcNow() + ThrottleTime : CalendarTime();
        onDone(TaskOutcome::Faulted);
    });
}

void LocalRemoteConfig::Activate(std::function<void()> onDone) {
    active_ = fetched_;
    Store().Keep(ActiveName, Value(ToDictionary({active_.begin(), active_.end()})));
    After(0, std::move(onDone));
}

void LocalRemoteConfig::SetUpdateListener(std::function<void(const ConfigUpdate&)> listener) {
    listener_ = std::move(listener);
    watch_.Reset();
    StartTask(watch_, WatchFile());
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
    Values all = defaults_;
    // Keys that are already there keep their default value, which does no harm, since only the
    // keys are used.
    all.insert(active_.begin(), active_.end());
    return DistinctKeys(all);
}

std::string LocalRemoteConfig::GetValue(std::string_view key) const {
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return {};
}

bool LocalRemoteConfig::ReadFile() {
    const auto object = Store().ReadObject(FileName);
    if (object) fetched_ = ValuesOf(*object);
    return object.has_value();
}

LocalRemoteConfig::FileStamp LocalRemoteConfig::StampOfFile() const {
    // A missing file has a stamp too: the two values that stand for an error.
    std::error_code ignored;
    return {std::filesystem::last_write_time(file_, ignored), std::filesystem::file_size(file_, ignored)};
}

Task<> LocalRemoteConfig::WatchFile() {
    FileStamp seen = StampOfFile();
    while (true) {
        co_await WaitRealSeconds(WatchIntervalSeconds);
        const FileStamp stamp = StampOfFile();
        // The exchange stores the new stamp and returns the old one, so each noticed change is
        // answered once.
        if (std::exchange(seen, stamp) != stamp)
            Answer([this](bool isConnected) { PushUpdate(isConnected); });
    }
}

void LocalRemoteConfig::PushUpdate(bool isConnected) {
    if (!isConnected || !ReadFile()) {
        using enum ConfigUpdateError;
        listener_({.error = isConnected ? ConfigUpdateMessageInvalid : ConfigUpdateStreamError});
        return;
    }
    std::vector<Values::value_type> differences;
    // Both maps are sorted, as the algorithm requires. With a=1, b=2 active and a=1, b=3, c=4
    // fetched, the differences are b=2, b=3 and c=4, and DistinctKeys reduces them to b and c. The
    // comparison is with active_, so a key is reported again at later changes until it is
    // activated.
    std::ranges::set_symmetric_difference(active_, fetched_, std::back_inserter(differences));
    if (!differences.empty()) listener_({.updatedKeys = DistinctKeys(differences)});
}

}  // namespace brightmere::services
