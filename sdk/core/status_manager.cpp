#include "sdk/core/status_manager.h"

#include <atomic>
#include <limits>

#include <fmt/format.h>
#include <md5.h>

#include "engine/runtime/application.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/threads.h"
#include "engine/tasks/waits.h"
#include "sdk/core/counter.h"
#include "sdk/core/feedback_mail.h"
#include "sdk/core/status_const.h"
#include "sdk/core/ticks.h"
#include "sdk/core/zolt_logger.h"
#include "services/value_text.h"

namespace brightmere::sdk {

namespace {

using std::chrono::days;
using std::chrono::local_days;

constexpr int NoFirstOpen = std::numeric_limits<int>::max();
constexpr int64_t HoursPerDay = 24;

/// Read on any thread.
std::atomic<bool> isInitialized = false;
bool isFirstOpen = false;
bool openedNewActiveDay = false;
bool extendedConsecutiveDays = false;
Handle<InvokeHost> host;
int checkTimes = 0;

local_days LocalDate(CalendarTime at) {
    return floor<days>(Time::ToLocal(at));
}

/// Not padded, so 12 January and 2 November share a sign; stored signs rely on this form.
std::string DaySign(local_days day) {
    const std::chrono::year_month_day date(day);
    return fmt::format("{}{}{}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

void UpdateActiveDays() {
    const local_days today = LocalDate(Time::UtcNow());
    const std::string lastSign = Preferences::GetString(StatusConst::ActiveDaySign);
    if (lastSign == DaySign(today)) return;

    Preferences::SetString(StatusConst::ActiveDaySign, DaySign(today));
    IncrementPreference(StatusConst::ActiveDays);
    openedNewActiveDay = true;

    const int run = StatusManager::ConsecutiveActiveDays();
    extendedConsecutiveDays = lastSign.empty() || (run >= 0 && lastSign == DaySign(today - days(1)));
    if (extendedConsecutiveDays) {
        IncrementPreference(StatusConst::ConsecutiveActiveDays);
    } else if (run > 0) {
        Preferences::SetInt(StatusConst::ConsecutiveActiveDays, -1);
    }
    ZoltLogger::Log(fmt::format("累计登录天数：{}", StatusManager::ActiveDays()));
    ZoltLogger::Log(fmt::format("连续登录天数：{}", StatusManager::ConsecutiveActiveDays()));
}

std::string StoredText(std::string_view key, std::string_view olderKey) {
    const std::string text = Preferences::GetString(key);
    return text.empty() ? Preferences::GetString(olderKey) : text;
}

std::optional<CalendarTime> FirstOpen() {
    return FromBinaryTime(StatusManager::AppFirstOpen());
}

std::optional<int> HoursSinceFirstOpen() {
    const auto firstOpen = FirstOpen();
    if (!firstOpen) return std::nullopt;
    return static_cast<int>(floor<std::chrono::hours>(Time::UtcNow() - *firstOpen).count());
}

std::optional<int> DatesSinceFirstOpen() {
    const auto firstOpen = FirstOpen();
    if (!firstOpen) return std::nullopt;
    return static_cast<int>((LocalDate(Time::UtcNow()) - LocalDate(*firstOpen)).count());
}

bool IsBelow(std::optional<int> value, int64_t end) {
    return value && *value < end;
}

bool IsWithin(std::optional<int> value, int begin, int end) {
    return IsBelow(value, end) && *value >= begin;
}

}  // namespace

void StatusManager::SessionStart() {
    if (isInitialized.exchange(true)) return;
    IncrementPreference(StatusConst::AppOpenCount);
    isFirstOpen = !Preferences::HasKey(StatusConst::AppFirstOpen) &&
                  !Preferences::HasKey(StatusConst::AppFirstOpenDeprecated);
    if (isFirstOpen) {
        Preferences::SetString(StatusConst::AppFirstOpen, ToBinaryTime(Time::UtcNow()));
        Preferences::SetString(StatusConst::AppFirstInstallVersion, Application::Version());
    }
    UpdateActiveDays();
}

int StatusManager::ActiveDays() {
    return Preferences::GetInt(StatusConst::ActiveDays);
}

int StatusManager::ConsecutiveActiveDays() {
    return Preferences::GetInt(StatusConst::ConsecutiveActiveDays);
}

bool StatusManager::OpenedNewActiveDay() {
    return openedNewActiveDay;
}

bool StatusManager::ExtendedConsecutiveDays() {
    return extendedConsecutiveDays;
}

int StatusManager::Interstitials() {
    return Preferences::GetInt(StatusConst::Interstitials);
}

int StatusManager::RewardedAds() {
    return Preferences::GetInt(StatusConst::RewardedVideos);
}

int StatusManager::Levels() {
    return Preferences::GetInt(StatusConst::Levels);
}

bool StatusManager::IsFirstOpen() {
    return isFirstOpen;
}

std::string StatusManager::AppFirstOpen() {
    return StoredText(StatusConst::AppFirstOpen, StatusConst::AppFirstOpenDeprecated);
}

CalendarTime StatusManager::FirstOpenTime() {
    return FirstOpen().value_or(Time::UtcNow());
}

std::string StatusManager::FirstInstallVersion() {
    return StoredText(StatusConst::AppFirstInstallVersion, StatusConst::AppFirstInstallVersionDeprecated);
}

bool StatusManager::InDay(int day) {
    return IsBelow(HoursSinceFirstOpen(), day * HoursPerDay);
}

bool StatusManager::InHours(int hours) {
    return IsBelow(HoursSinceFirstOpen(), hours);
}

bool StatusManager::InHoursRange(int beginHours, int endHours) {
    return IsWithin(HoursSinceFirstOpen(), beginHours, endHours);
}

bool StatusManager::InDayRange(int beginDay, int endDay) {
    return IsWithin(DatesSinceFirstOpen(), beginDay, endDay);
}

int StatusManager::Hours() {
    return HoursSinceFirstOpen().value_or(NoFirstOpen);
}

int StatusManager::Days() {
    const auto dates = DatesSinceFirstOpen();
    return dates ? *dates + 1 : NoFirstOpen;
}

void StatusManager::ContinueWithOnMainThread(Action action) {
    if (!action) return;
    if (isInitialized) {
        MainThread::Post(std::move(action));
    } else {
        action();
    }
}

void StatusManager::Invoke(Action methodName, float seconds, std::function<void(TaskHandle)> onStarted) {
    ContinueWithOnMainThread([methodName = std::move(methodName), seconds, onStarted = std::move(onStarted)] {
        const TaskHandle routine = MonoInstance().StartRoutine(DelayedMethod(methodName, seconds));
        if (onStarted) onStarted(routine);
    });
}

void StatusManager::CancelInvoke(const TaskHandle& routine) {
    routine.Stop();
}

InvokeHost& StatusManager::MonoInstance() {
    if (!host) host = SceneObject::Create("InvokeHost").AddComponent<InvokeHost>();
    return *host;
}

Task<> StatusManager::DelayedMethod(Action methodName, float delay) {
    co_await WaitSeconds(delay);
    if (methodName) methodName();
}

void StatusManager::OnNetwork(Action callback, float timeSeconds, int checkCount) {
    const bool mayPoll = checkCount <= 0 || checkTimes < checkCount;
    if (mayPoll && Application::InternetReachability() == Reachability::NotReachable) {
        ++checkTimes;
        Invoke([callback = std::move(callback)] { OnNetwork(callback); }, timeSeconds);
    } else if (callback) {
        callback();
    }
}

std::string StatusManager::GetCountry() {
    return Application::Device().country;
}

std::string StatusManager::SystemLanguage() {
    return Application::Device().language;
}

std::string StatusManager::ExtractLanguageCode(std::string_view fullLanguage) {
    if (fullLanguage.empty()) return "en";
    return std::string(fullLanguage.starts_with('-') ? fullLanguage
                                                     : fullLanguage.substr(0, fullLanguage.find('-')));
}

bool StatusManager::IsBelowIOS15(std::string_view osVersion) {
    std::string version(osVersion);
    for (const std::string_view name : {"iPhone OS", "iOS"}) {
        for (size_t at = version.find(name); at != std::string::npos; at = version.find(name, at))
            version.erase(at, name.size());
    }
    return IsBelow(services::ParseNumber<int>(version.substr(0, version.find('.'))), 15);
}

int64_t StatusManager::CurrentTimeMillis() {
    return floor<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch()).count();
}

std::string StatusManager::Md5(std::string_view input) {
    MD5_CTX context;
    MD5Init(&context);
    if (!input.empty()) MD5Update(&context, reinterpret_cast<const uint8_t*>(input.data()), input.size());
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5Final(digest.data(), &context);
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

void StatusManager::Feedback() {
    Application::OpenUrl(FeedbackMailLink());
}

}  // namespace brightmere::sdk
