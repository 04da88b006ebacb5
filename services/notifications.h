// Notifications that the device shows by itself at a set time, and the permission that they need.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/host.h"

namespace brightmere::services {

struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Visibility { Secret = -1, Private = 0, Public = 1 };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDoNotDisturb = false;
    bool showsBadge = false;
    bool usesLights = false;
    bool vibrates = false;
    Visibility lockScreenVisibility = Visibility::Private;
};

struct Notification {
    /// Given by the service.
    int id = 0;
    std::string title;
    std::string text;
    std::string data;
    CalendarTime fireTime;
    bool cancelsOnTap = false;
    std::string smallIcon;
    std::string largeIcon;
};

class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    virtual void Initialize(const NotificationChannel& defaultChannel) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// These two return the notification's id.
    virtual int Send(const Notification& notification, const std::string& channelId) = 0;
    virtual int ScheduleRepeating(const Notification& notification, std::chrono::seconds interval) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void OpenSettings() = 0;

    /// For those that fall due while the application runs.
    virtual void SetReceivedListener(std::function<void(const Notification&)> listener) = 0;
    /// Answers with the notification that was tapped to open the application, if one was.
    virtual void QueryLaunchNotification(
        std::function<void(const std::optional<Notification>&)> onAnswer) = 0;
};

class Permissions {
public:
    enum class Reply { Granted, Denied, DeniedAndDontAskAgain };

    virtual ~Permissions() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    virtual void Request(const std::string& permission, std::function<void(Reply)> onReply) = 0;
};

}  // namespace brightmere::services
