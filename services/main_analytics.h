// The analytics service whose readiness the whole SDK waits for, and the crash reporting that comes with it.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brightmere::services {

// The outcome of a dependency check: ready, or one of seven reasons why not. ToString uses these
// values as indexes, so they must keep counting from zero in the order of its names, and a new one
// needs a name at the same place.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

constexpr std::string_view ToString(DependencyStatus value) {
    constexpr std::array Names{"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                               "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
                               "UnavailableUpdating", "UnavailableOther"};
    // UnavailableMissing, for instance, is 3 and picks the fourth name. A value past the last name
    // throws std::out_of_range instead of reading beyond the array.
    return Names.at(static_cast<size_t>(value));
}

struct EventParameter {
    std::string name;
    // Holds exactly one of the three types, and the integer 0 by default. Equality compares the
    // type held too, so an integer 1 and a double 1.0 differ.
    std::variant<int64_t, double, std::string> value;

    bool operator==(const EventParameter&) const = default;
};

class MainAnalytics {
public:
    virtual ~MainAnalytics() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual std::string AppId() const = 0;

    /// A name may stand in the list twice.
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;
    // The optional keeps an absent value distinct from an empty text.
    virtual void SetUserProperty(const std::string& name, const std::optional<std::string>& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
};

// An interface of its own, so it is installed and found separately from MainAnalytics.
class CrashReporting {
public:
    virtual ~CrashReporting() = default;

    virtual void SetUncaughtExceptionsFatal(bool fatal) = 0;
    virtual void LogException(const std::exception& error) = 0;
};

}  // namespace brightmere::services
