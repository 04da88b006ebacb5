// Learns the time from the "Date" header of web servers, because a player can set the device's clock.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/mono_singleton.h"
#include "framework/time/date_time.h"

namespace brightmere {

class WebRequest;

/// All its times are UTC. The sources are listed in the built-in resource "TimeSources.json"; the
/// environment variable BRIGHTMERE_TIME_SOURCES replaces them with its comma-separated list, which may be
/// empty. Main thread only.
class TimeCenter final : public MonoSingleton<TimeCenter> {
public:
    enum class WebRequestErrorType { Timeout, NetworkUnavailable, InvalidResponse, ServerError, Other };
    using Failure = std::function<void(WebRequestErrorType)>;

    static constexpr std::string_view SystemStartupTimeKey = "SystemStartupTime";

    /// Starts asking from the first source, unless the time is known or there is no network.
    void Init();
    void UpdateRequestServiceTime();
    /// Asks the current source, and on from there until one answers or all have had their tries.
    void RequestServiceTime();
    /// One request; exactly one of the two actions runs, in a later frame.
    void RequestServiceTime(const std::string& url, std::function<void()> success, Failure failure);
    void ResetRequestCycle();
    bool IsRequesting() const { return isRequesting; }
    /// Empty when there are no sources.
    std::string CurrentTimeSource() const;

    bool IsServerDateTimeReady() const { return serverTime > MinDateTime; }
    bool IsNetworkTime() const { return IsServerDateTimeReady(); }
    /// Network time once it is known, except in test mode; the device's otherwise.
    DateTime UTCNow() const;
    static DateTime LocalUtcNow() { return UtcDateTimeNow(); }
    DateTime GetNetTime() const;
    /// Whether the device's clock is a minute or more behind.
    bool IsServerTimeGreaterLocalTime() const;

    /// When the device was last known to have booted, in network time; `MinDateTime` if never.
    static DateTime SystemStartupTime();
    static void SetSystemStartupTime(DateTime time);
    static DateTime GetSystemStartupTime(DateTime now);
    /// False when, without network time, the device's clock may have been set back.
    bool IsTimeValid() const;

    static bool HasNetworkConnection();
    static std::string_view GetConnectionType();
    static bool IsValidServerTime(DateTime time);
    static WebRequestErrorType ClassifyError(std::string_view error);

private:
    void OnInit() override;
    void OnSourceFailed();
    bool TakeServerTime(const std::map<std::string, std::string>& headers);

    std::vector<std::string> m_HttpServerList;
    int maxRetriesPerURL = 3;
    DateTime serverTime = MinDateTime;
    /// When `serverTime` was taken.
    double realtimeSinceStartup = 0;
    size_t currentRequestIndex = 0;
    bool isRequesting = false;
    int retryCount = 0;
    std::shared_ptr<WebRequest> request_;
};

}  // namespace brightmere
