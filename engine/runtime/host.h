// What the engine needs of the machine it runs on. Nothing but a host reads the system's clocks, locale
// or entropy, so a simulated host makes a whole run repeatable.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace brightmere {

class AudioDevice;
class HttpClient;

enum class Reachability { NotReachable = 0, CarrierData = 1, LocalNetwork = 2 };

struct DeviceInfo {
    /// Such as "de" and "DE"; the country may be empty.
    std::string language = "en";
    std::string country = "US";
    std::string model;
    std::string operatingSystem;
    int refreshRateHz = 60;
};

using CalendarTime = std::chrono::system_clock::time_point;

class Host {
public:
    virtual ~Host() = default;

    /// Seconds since the application started; goes on while it is paused.
    virtual double RealTime() const = 0;
    virtual CalendarTime Now() const = 0;
    /// What the local time zone adds to UTC at that moment.
    virtual std::chrono::seconds UtcOffset(CalendarTime at) const = 0;
    /// How long the device has been on.
    virtual std::chrono::milliseconds Uptime() const = 0;
    virtual uint64_t RandomSeed() const = 0;
    /// True when frames outrun real time; a frame then waits for work on other threads, to stay repeatable.
    virtual bool IsSimulated() const = 0;

    virtual DeviceInfo Device() const = 0;
    virtual Reachability InternetReachability() const = 0;
    /// Hands a web, mail or file address to whichever program the user has for it.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual HttpClient& Http() = 0;
    virtual AudioDevice& Audio() = 0;
};

}  // namespace brightmere
