// Local notifications: the channel, the permission, and a stored list of what has been scheduled.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/host.h"
#include "sdk/core/notification_data.h"

namespace brightmere::sdk {

class NotificationManager {
public:
    /// `DENIED_APP_OP` is a denial that asks not to be asked again.
    enum class PermissionResult { GRANTED = 0, DENIED = 1, DENIED_APP_OP = 2 };

    using CustomData = std::optional<std::string>;

    static constexpr std::string_view TAG = "ZoltamoNotification";
    static constexpr std::string_view PERMISSION_NOTIFICATIONS = "android.permission.POST_NOTIFICATIONS";
    static constexpr std::string_view NOTIFICATION_PREFS_KEY = "ZoltamoScheduledNotifications";
    static constexpr std::string_view ANDROID_CHANNEL_ID = "zoltamo_channel";
    static constexpr std::string_view ANDROID_CHANNEL_NAME = "Zoltamo Notifications";
    static constexpr std::string_view ANDROID_CHANNEL_DESCRIPTION = "Zoltamo game notifications";

    /// Raises the ready event inside the call. Only the first call does anything.
    static void Initialize();

    /// Answers inside the call when the permission has been granted before.
    static void RequestPermission(std::function<void(PermissionResult)> callback);
    static bool HasPermission();
    static void OpenAppNotificationSettings();

    /// The three return the notification's id.
    static int SendNotification(const std::string& title, const std::string& message, int delaySeconds,
                                const CustomData& customData = {});
    /// -1 unless `time` is at least a second ahead.
    static int SendNotificationAtTime(const std::string& title, const std::string& message, CalendarTime time,
                                      const CustomData& customData = {});
    /// An interval below a minute is raised to one.
    static int SendRepeatingNotification(const std::string& title, const std::string& message,
                                         int delaySeconds, int repeatIntervalSeconds,
                                         const CustomData& customData = {});

    static void ClearAllNotifications();
    static void ClearDeliveredNotifications();
    /// Those still to come, which a recurring one always is.
    static std::vector<NotificationData> GetAllNotifications();
    static std::vector<NotificationData> GetSentNotifications();

    static void SaveNotificationsToStorage();
    static void LoadNotificationsFromStorage();
};

using PermissionResult = NotificationManager::PermissionResult;

std::string_view ToString(PermissionResult result);

}  // namespace brightmere::sdk
