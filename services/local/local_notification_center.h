// Notifications that are "shown" in the journal. They fall due only while the game runs, so one whose time
// has passed between two runs arrives at the start of the next.
#pragma once

#include <map>

#include "services/local/local_service.h"
#include "services/notifications.h"

namespace brightmere::services {

class LocalNotificationCenter final : public NotificationCenter, LocalService {
public:
    explicit LocalNotificationCenter(LocalContext& context) : LocalService(context, "notifications") {}

    void Initialize(const NotificationChannel& defaultChannel) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const Notification& notification, const std::string& channelId) override;
    int ScheduleRepeating(const Notification& notification, std::chrono::seconds interval) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override { Record("CancelAllDisplayed"); }
    void OpenSettings() override { Record("OpenSettings"); }
    void SetReceivedListener(std::function<void(const Notification&)> listener) override {
        listener_ = std::move(listener);
    }
    void QueryLaunchNotification(std::function<void(const std::optional<Notification>&)> onAnswer) override;

private:
    struct Scheduled {
        Notification notification;
        /// Zero for one that is shown once.
        std::chrono::seconds interval{0};
    };

    int Add(Scheduled scheduled, const std::string& channelId);
    void Arm(const Notification& notification);
    void Show(int id);
    void KeepSchedule() const;

    std::string defaultChannelId_;
    std::map<int, Scheduled> schedule_;
    std::function<void(const Notification&)> listener_;
    Installation<NotificationCenter> installation_{*this};
};

}  // namespace brightmere::services
