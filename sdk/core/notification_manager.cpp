/*
 * Schedules local notifications through the platform service and keeps a record of its own, from
 * which the lists it returns are taken. Each send gets an id from the service, appends an entry
 * and writes the whole list to the preferences; Initialize reads it back in the next run. Whether
 * an entry has been delivered is worked out from the clock. A notification that launched the app
 * and those received while it runs end in the same event. Initialize has to come before the first
 * send, because loading replaces the list in memory.
 */
#include "sdk/core/notification_manager.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "engine/tasks/waits.h"
#include "sdk/core/record_reader.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/ticks.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "services/notifications.h"
#include "services/registry.h"

namespace brightmere::sdk {

using services::Call;
using services::Notification;
using services::NotificationCenter;
using services::NotificationChannel;
using services::Permissions;
using std::chrono::seconds;

namespace {

constexpr int ShortestIntervalSeconds = 60;
constexpr int64_t MillisPerSecond = 1000;

std::vector<NotificationData> scheduledNotifications;
bool isInitialized = false;

void Log(std::string_view message) {
    ZoltLogger::Log(NotificationManager::TAG, message);
}

NotificationChannel Channel() {
    return {.id = std::string(NotificationManager::ANDROID_CHANNEL_ID),
            .name = std::string(NotificationManager::ANDROID_CHANNEL_NAME),
            .description = std::string(NotificationManager::ANDROID_CHANNEL_DESCRIPTION),
            .importance = NotificationChannel::Importance::High,
            .showsBadge = true,
            .usesLights = true,
            .vibrates = true,
            .lockScreenVisibility = NotificationChannel::Visibility::Public};
}

// Used for the launch notification and for live ones alike. The recurring fields keep their
// defaults, so a handler cannot tell from them whether the notification repeats.
void ReportReceived(const Notification& received) {
    ZoltEventHandler::NotificationReceiveEvent({.id = received.id,
                                                .title = received.title,
                                                .message = received.text,
                                                .scheduledTime = LocalTicks(Time::UtcNow()),
                                                .customData = received.data});
}

Task<> ReportLaunchNotification() {
    struct Query {
        bool isPending = true;
        std::optional<Notification> tapped;
    };
    // Shared with the callback, so that the answer still has a place to go if the routine is
    // stopped before it arrives.
    const auto query = std::make_shared<Query>();
    // The answer clears the pending flag and fills in the notification together; the loop below
    // checks the flag once a frame.
    Call(&NotificationCenter::QueryLaunchNotification,
         [query](const auto& tapped) { *query = {false, tapped}; });
    while (query->isPending) co_await NextFrame();
    if (query->tapped) ReportReceived(*query->tapped);
}

void AnswerPermission(const std::function<void(PermissionResult)>& callback, Permissions::Reply reply) {
    const auto answer = [&](std::string_view message, PermissionResult result) {
        Log(message);
        if (callback) callback(result);
    };
    switch (reply) {
        case Permissions::Reply::Granted: return answer("PermissionGranted", PermissionResult::GRANTED);
        case Permissions::Reply::Denied: return answer("PermissionDenied", PermissionResult::DENIED);
        case Permissions::Reply::DeniedAndDontAskAgain:
            return answer("PermissionDeniedAndDontAskAgain", PermissionResult::DENIED_APP_OP);
    }
}

int64_t MillisIn(int delaySeconds) {
    // The 64-bit constant widens the product: 30 days are 2592000 seconds, and their 2592000000
    // milliseconds would not fit a 32-bit int.
    return StatusManager::CurrentTimeMillis() + delaySeconds * MillisPerSecond;
}

void Remember(NotificationData data) {
    scheduledNotifications.push_back(std::move(data));
    NotificationManager::SaveNotificationsToStorage();
}

// A time counts as reached from its exact millisecond on. A recurring entry never counts as
// delivered, whatever its first time was, so clearing the delivered ones keeps it.
bool IsDelivered(const NotificationData& data) {
    return !data.isRecurring && StatusManager::CurrentTimeMillis() >= data.scheduledTime;
}

// Filters a copy, so the shared list stays as it is. The predicate names what goes, not what
// stays.
std::vector<NotificationData> Without(const std::function<bool(const NotificationData&)>& isLeftOut) {
    std::vector<NotificationData> list = scheduledNotifications;
    std::erase_if(list, isLeftOut);
    return list;
}

}  // namespace

void NotificationManager::Initialize() {
    // The flag is set before the work starts, so a handler of the ready event that calls
    // Initialize again returns at once.
    if (std::exchange(isInitialized, true)) return;
    // Must precede the event: a notification scheduled by its handler is then appended to the
    // loaded list instead of being overwritten by it.
    LoadNotificationsFromStorage();
    Call(&NotificationCenter::Initialize, Channel());
    Call(&NotificationCenter::RegisterChannel, Channel());
    ZoltEventHandler::NotificationInitializedEvent();
    StatusManager::MonoInstance().StartRoutine(ReportLaunchNotification());
    Call(&NotificationCenter::SetReceivedListener, ReportReceived);
}

void NotificationManager::RequestPermission(std::function<void(PermissionResult)> callback) {
    if (HasPermission()) {
        AnswerPermission(callback, Permissions::Reply::Granted);
    } else {
        Call(&Permissions::Request, std::string(PERMISSION_NOTIFICATIONS),
             std::bind_front(AnswerPermission, std::move(callback)));
    }
}

bool NotificationManager::HasPermission() {
    return Call(&Permissions::IsGranted, std::string(PERMISSION_NOTIFICATIONS));
}

void NotificationManager::OpenAppNotificationSettings() {
    Call(&NotificationCenter::OpenSettings);
}

int NotificationManager::SendNotification(const std::string& title, const std::string& message,
                                          int delaySeconds, const CustomData& customData) {
    const Notification notification{.title = title,
                                    .text = message,
                                    .data = customData.value_or(""),
                                    .fireTime = Time::UtcNow() + seconds(std::max(delaySeconds, 0)),
                                    .cancelsOnTap = true,
                                    .smallIcon = "icon_0",
                                    .largeIcon = "icon_1"};
    const int id = Call(&NotificationCenter::Send, notification, std::string(ANDROID_CHANNEL_ID));
    // The values are matched to the fields of NotificationData by position, so its first five
    // members must keep their order; title and message swapped would still compile.
    Remember({id, title, message, MillisIn(delaySeconds), customData});
    Log(fmt::format("已安排通知: {}, {}秒后发送, ID: {}", title, delaySeconds, id));
    return id;
}

int NotificationManager::SendNotificationAtTime(const std::string& title, const std::string& message,
                                                CalendarTime time, const CustomData& customData) {
    const int64_t millis = floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    // Whole seconds, cut towards zero: 1999 ms ahead gives 1 and is sent, 999 ms gives 0 and is
    // refused. The cap keeps a far-off time within int for the cast below.
    const int64_t delay = std::min<int64_t>((millis - StatusManager::CurrentTimeMillis()) / MillisPerSecond,
                                            std::numeric_limits<int>::max());
    if (delay > 0) return SendNotification(title, message, static_cast<int>(delay), customData);
    Log("通知时间已过期: " + title);
    return -1;
}

int NotificationManager::SendRepeatingNotification(const std::string& title, const std::string& message,
                                                   int delaySeconds, int repeatIntervalSeconds,
                                                   const CustomData& customData) {
    if (repeatIntervalSeconds < ShortestIntervalSeconds) {
        Log(fmt::format("Android重复通知间隔至少需要60秒，已将{}秒调整为60秒。", repeatIntervalSeconds));
        // Changed before it is used, so that the schedule and the record hold the same interval;
        // 30 becomes 60 in both.
        repeatIntervalSeconds = ShortestIntervalSeconds;
    }
    const Notification notification{.title = title,
                                    .text = message,
                                    .data = customData.value_or(""),
                                    .fireTime = Time::UtcNow() + seconds(delaySeconds)};
    const int id = Call(&NotificationCenter::ScheduleRepeating, notification, seconds(repeatIntervalSeconds));
    Remember({id, title, message, MillisIn(delaySeconds), customData, true, repeatIntervalSeconds});
    Log(fmt::format("已安排重复通知: {}, 首次在{}秒后, 之后每{}秒一次, ID: {}", title, delaySeconds,
                    repeatIntervalSeconds, id));
    return id;
}

void NotificationManager::ClearAllNotifications() {
    scheduledNotifications.clear();
    SaveNotificationsToStorage();
    Call(&NotificationCenter::CancelAllScheduled);
    Call(&NotificationCenter::CancelAllDisplayed);
    Log("已清除所有定时消息");
}

void NotificationManager::ClearDeliveredNotifications() {
    Call(&NotificationCenter::CancelAllDisplayed);
    // The platform drops what is on display, but the record goes by the clock, so the number
    // removed need not match what was on the screen.
    const size_t removed = std::erase_if(scheduledNotifications, IsDelivered);
    SaveNotificationsToStorage();
    Log(fmt::format("已清除所有已送达通知，并从列表中移除了 {} 条记录", removed));
}

std::vector<NotificationData> NotificationManager::GetAllNotifications() {
    std::vector<NotificationData> toCome = Without(IsDelivered);
    Log(fmt::format("获取到 {} 个待发送通知", toCome.size()));
    return toCome;
}

std::vector<NotificationData> NotificationManager::GetSentNotifications() {
    // The complement of GetAllNotifications: at a given moment each entry falls in one of the two
    // lists.
    return Without(std::not_fn(IsDelivered));
}

void NotificationManager::SaveNotificationsToStorage() {
    Preferences::SetString(NOTIFICATION_PREFS_KEY, NotificationListWrapper{scheduledNotifications}.ToJson());
    Preferences::Save();
}

// Without a stored text, or with one that does not parse, the list in memory stays as it was;
// otherwise it is replaced, not added to.
void NotificationManager::LoadNotificationsFromStorage() {
    if (!Preferences::HasKey(NOTIFICATION_PREFS_KEY)) return;
    const std::string json = Preferences::GetString(NOTIFICATION_PREFS_KEY);
    auto stored = RecordReader::TryParse<NotificationListWrapper>(json, NOTIFICATION_PREFS_KEY);
    if (stored) scheduledNotifications = std::move(stored->notifications);
}

std::string_view ToString(PermissionResult result) {
    if (result == PermissionResult::GRANTED) return "GRANTED";
    return result == PermissionResult::DENIED ? "DENIED" : "DENIED_APP_OP";
}

namespace testing {

void ResetNotificationManager() {
    // Clears memory only; the text in the preferences stays, and the next Initialize loads it
    // again.
    scheduledNotifications.clear();
    isInitialized = false;
}

}  // namespace testing

}  // namespace brightmere::sdk
