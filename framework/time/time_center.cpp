/*
 * Holds network time as a pair, a server's date and the realtime counter when it arrived; the
 * present is the date plus the counter's advance. Requests go out one at a time. A failure, or an
 * answer without a usable date, goes through OnSourceFailed, which repeats the source or moves to
 * the next, and a good date ends the cycle. That date also yields a boot time, which is stored so
 * that IsTimeValid can judge the device's clock in a later run without network. OnInit has to fill
 * the source list before requests start.
 */
#include "framework/time/time_center.h"

#include <array>
#include <cstdlib>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/built_in_resources.h"
#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "framework/core/log_manager.h"
#include "framework/data/status_module.h"
#include "framework/data/storage_util.h"
#include "framework/text/split_util.h"
#include "framework/time/web_request.h"

namespace brightmere {

namespace {

constexpr const char* SourcesFile = "TimeSources.json";
constexpr const char* SourcesVariable = "BRIGHTMERE_TIME_SOURCES";
constexpr int RequestTimeoutSeconds = 3;
/// Two clocks that are closer than this count as agreeing.
constexpr std::chrono::seconds ClockTolerance{60};

// Indexed by the value of WebRequestErrorType, so the order must match the enum; `at` throws for
// an enumerator that has no name here.
constexpr std::array<std::string_view, 5> ErrorTypeNames{"Timeout", "NetworkUnavailable", "InvalidResponse",
                                                         "ServerError", "Other"};

std::vector<std::string> ConfiguredSources() {
    std::vector<std::string> sources;
    if (const char* list = std::getenv(SourcesVariable)) {
        const auto trimmed = [](std::string_view url) { return std::string(Trim(url)); };
        SplitUtil::Split(list, trimmed, sources, SplitChar::Level2);
        return sources;
    }
    // A missing resource reads as an empty list. Malformed JSON, or JSON that is not a list of
    // strings, throws and is only logged.
    try {
        nlohmann::json::parse(BuiltInResources::Current().ReadFile(SourcesFile).value_or("[]"))
            .get_to(sources);
    } catch (const std::exception& error) {
        Console::LogError(fmt::format("{}: {}", SourcesFile, error.what()));
    }
    return sources;
}

}  // namespace

void TimeCenter::OnInit() {
    m_HttpServerList = ConfiguredSources();
}

void TimeCenter::Init() {
    if (request_) request_->Stop();
    // Stop runs no callback, so nothing else would clear the flag, and UpdateRequestServiceTime
    // would turn the new cycle away.
    isRequesting = false;
    ResetRequestCycle();
    UpdateRequestServiceTime();
}

void TimeCenter::ResetRequestCycle() {
    currentRequestIndex = 0;
    retryCount = 0;
}

void TimeCenter::UpdateRequestServiceTime() {
    if (IsNetworkTime()) return LogManager::Log("Network Time!!!");
    if (!HasNetworkConnection()) return LogManager::LogWarning("Network Connection Not Found!...");
    if (isRequesting) return LogManager::LogWarning("Requesting Time!!!");
    RequestServiceTime();
}

void TimeCenter::RequestServiceTime() {
    // Running past the last source ends the cycle and resets the index, so a later call begins at
    // the first source again; with no sources it ends at once.
    if (currentRequestIndex >= m_HttpServerList.size()) return ResetRequestCycle();
    const std::string url = CurrentTimeSource();
    LogManager::Log(
        fmt::format("Try get time from [{}] (Try Count {}/{})", url, retryCount + 1, maxRetriesPerURL));
    RequestServiceTime(
        url, [this] { isRequesting = false; }, [this](WebRequestErrorType) { OnSourceFailed(); });
    // Set after the call, as the callbacks that clear it run in a later frame.
    isRequesting = true;
}

void TimeCenter::OnSourceFailed() {
    isRequesting = false;
    // With two sources and three tries each, the first is asked three times, then the second; the
    // sixth failure moves the index to 2, where RequestServiceTime ends the cycle.
    if (++retryCount >= maxRetriesPerURL) {
        retryCount = 0;
        ++currentRequestIndex;
        LogManager::LogWarning("Next time source: " + CurrentTimeSource());
    }
    RequestServiceTime();
}

void TimeCenter::RequestServiceTime(const std::string& url, std::function<void()> success, Failure failure) {
    const auto onError = [url, failure](const std::string& error) {
        const WebRequestErrorType type = ClassifyError(error);
        LogManager::LogError(fmt::format("request fail[{}]: {} error: {}",
                                         ErrorTypeNames.at(static_cast<size_t>(type)), url, error));
        failure(type);
    };
    const auto onHeaders = [this, success = std::move(success), failure](const WebRequest::Headers& headers) {
        if (!TakeServerTime(headers)) return failure(WebRequestErrorType::InvalidResponse);
        success();
    };
    // No body callback is passed, since WebRequest hands over the headers only without one. On a
    // retry the assignment drops the previous request, which its own routine still keeps alive.
    request_ = std::make_shared<WebRequest>(url, nullptr, onError, onHeaders);
    request_->SetTimeOut(RequestTimeoutSeconds);
    request_->Start();
}

bool TimeCenter::TakeServerTime(const WebRequest::Headers& headers) {
    const auto header = headers.find("Date");
    if (header == headers.end()) return false;
    std::optional<DateTime> time = ParseHttpDate(header->second);
    if (!time) time = ParseIsoDateTime(header->second);
    if (!time) {
        LogManager::LogError(fmt::format("time parse fail: '{}' is not a date", header->second));
        return false;
    }
    if (!IsValidServerTime(*time)) {
        LogManager::LogError("Invalid server time: " + FormatDateTime(*time));
        return false;
    }
    // The date and the counter belong together, because GetNetTime adds the counter's advance
    // since this moment. Nothing is changed before the checks pass, so a bad answer leaves an
    // earlier time in place.
    serverTime = *time;
    realtimeSinceStartup = Time::RealtimeSinceStartup();
    SetSystemStartupTime(GetSystemStartupTime(serverTime));
    LogManager::Log("Get server time successfully: " + FormatDateTime(serverTime));
    return true;
}

std::string TimeCenter::CurrentTimeSource() const {
    if (m_HttpServerList.empty()) return {};
    // The index equals the list size once the last source has failed, and OnSourceFailed still
    // asks for a name to log; the clamp then gives the last source.
    return m_HttpServerList[std::min(currentRequestIndex, m_HttpServerList.size() - 1)];
}

DateTime TimeCenter::UTCNow() const {
    return StatusModule::IsTestMode() ? LocalUtcNow() : GetNetTime();
}

DateTime TimeCenter::GetNetTime() const {
    if (!IsNetworkTime()) return LocalUtcNow();
    const std::chrono::duration<double> elapsed(Time::RealtimeSinceStartup() - realtimeSinceStartup);
    return serverTime + std::chrono::round<Ticks>(elapsed);
}

bool TimeCenter::IsServerTimeGreaterLocalTime() const {
    return IsNetworkTime() && UTCNow() - LocalUtcNow() >= ClockTolerance;
}

DateTime TimeCenter::SystemStartupTime() {
    try {
        return StorageUtil::GetValue(SystemStartupTimeKey, MinDateTime);
    } catch (const std::exception&) {
        // A damaged record vouches for the clock no more than a missing one.
        return MinDateTime;
    }
}

void TimeCenter::SetSystemStartupTime(DateTime time) {
    StorageUtil::SetValue(SystemStartupTimeKey, time);
}

DateTime TimeCenter::GetSystemStartupTime(DateTime now) {
    return now - Time::Uptime();
}

bool TimeCenter::IsTimeValid() const {
    if (IsNetworkTime()) return true;
    const DateTime recorded = SystemStartupTime();
    // Clock less uptime is the boot time the device claims. With 08:00 recorded and two hours of
    // uptime, a clock at 10:00 gives 08:00 and passes; one set back to 09:00 gives 07:00, which is
    // before 07:59, and fails. Without a record the answer is false.
    return recorded != MinDateTime && GetSystemStartupTime(LocalUtcNow()) >= recorded - ClockTolerance;
}

bool TimeCenter::HasNetworkConnection() {
    const Reachability reachability = Application::InternetReachability();
    return reachability == Reachability::CarrierData || reachability == Reachability::LocalNetwork;
}

std::string_view TimeCenter::GetConnectionType() {
    switch (Application::InternetReachability()) {
        case Reachability::NotReachable: return "无网络";
        case Reachability::CarrierData: return "移动数据";
        case Reachability::LocalNetwork: return "WiFi/LAN";
    }
    return "未知";
}

bool TimeCenter::IsValidServerTime(DateTime time) {
    // Only calendar years are compared, so the whole of the previous and the next year passes, not
    // just twelve months either way.
    return std::chrono::abs(DateOf(time).year() - DateOf(LocalUtcNow()).year()) <= std::chrono::years{1};
}

TimeCenter::WebRequestErrorType TimeCenter::ClassifyError(std::string_view error) {
    const auto has = [&](std::string_view text) { return error.find(text) != std::string_view::npos; };
    if (has("timed out")) return WebRequestErrorType::Timeout;
    // The tests run in order and the first match wins, so text with both "resolve host" and "404"
    // counts as NetworkUnavailable.
    if (has("resolve host") || has("network unreachable")) return WebRequestErrorType::NetworkUnavailable;
    if (has("404") || has("500")) return WebRequestErrorType::ServerError;
    return WebRequestErrorType::Other;
}

}  // namespace brightmere
