// Settings that the maker can change without a new build. Fetched values count only once they are activated.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/host.h"
#include "services/value.h"

namespace brightmere::services {

enum class TaskOutcome { Completed, Faulted, Canceled };

struct FetchInfo {
    enum class Status { Success, Failure, Pending };
    enum class FailureReason { Invalid, Throttled, Error };

    Status status = Status::Pending;
    FailureReason failureReason = FailureReason::Invalid;
    CalendarTime throttledUntil;
    CalendarTime fetchTime;
};

enum class ConfigUpdateError {
    None,
    ConfigUpdateStreamError,
    ConfigUpdateMessageInvalid,
    ConfigUpdateNotFetched,
    ConfigUpdateUnavailable,
    Unimplemented,
};

constexpr std::string_view ToString(ConfigUpdateError value) {
    constexpr std::array Names{"None",
                               "ConfigUpdateStreamError",
                               "ConfigUpdateMessageInvalid",
                               "ConfigUpdateNotFetched",
                               "ConfigUpdateUnavailable",
                               "Unimplemented"};
    return Names.at(static_cast<size_t>(value));
}

/// Values that were pushed: fetched already, but not yet activated.
struct ConfigUpdate {
    ConfigUpdateError error = ConfigUpdateError::None;
    std::vector<std::string> updatedKeys;
};

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(const Dictionary& defaults, std::function<void()> onDone) = 0;
    /// Never answers from a cache.
    virtual void Fetch(std::function<void(TaskOutcome)> onDone) = 0;
    virtual FetchInfo Info() const = 0;
    virtual void Activate(std::function<void()> onDone) = 0;
    virtual void SetUpdateListener(std::function<void(const ConfigUpdate&)> listener) = 0;

    virtual std::vector<std::string> Keys() const = 0;
    /// The activated value, else the default, else empty text.
    virtual std::string GetValue(std::string_view key) const = 0;
};

}  // namespace brightmere::services
