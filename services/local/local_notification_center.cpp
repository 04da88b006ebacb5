/*
 * Keeps a schedule of notifications in memory and in the store, and journals each one as it falls
 * due. Send and ScheduleRepeating meet in Add, which gives out the id, arms a timer and saves;
 * Initialize arms again what an earlier run saved. When a timer ends, Show looks up the id, moves
 * a repeating entry on or drops a single one, saves, and then calls the listener. Timers are not
 * cancelled: the schedule decides whether one still counts.
 */
#include "services/local/local_notification_center.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/time.h"
#include "services/value_text.h"

namespace brightmere::services {

using std::chrono::milliseconds;
using std::chrono::seconds;

namespace {

constexpr std::string_view ScheduleName = "notifications.schedule";
constexpr std::string_view LastIdName = "notifications.lastId";

int IntOf(const Value& value) {
    return ParseNumber<int>(value.Text()).value_or(0);
}

Dictionary FieldsOf(const Notification& notification) {
    return {{"id", notification.id},
            {"title", notification.title},
            {"text", notification.text},
            {"data", notification.data},
            {"fireTime", floor<milliseconds>(notification.fireTime.time_since_epoch()).count()}};
}

Notification NotificationOf(const Dictionary& fields) {
    constexpr auto Latest = floor<milliseconds>(CalendarTime::duration::max());
    const milliseconds fireTime(ParseNumber<int64_t>(fields.Get("fireTime").Text()).value_or(0));
    // Kept values and scenario settings both come through here, so the time is forced into the
    // clock's range. Without the upper limit, a huge number of milliseconds could overflow the
    // finer duration.
    return {.id = IntOf(fields.Get("id")),
            .title = fields.Get("title").Text(),
            .text = fields.Get("text").Text(),
            .data = fields.Get("data").Text(),
            .fireTime = CalendarTime(std::clamp(fireTime, milliseconds(0), Latest))};
}

}  // namespace

void LocalNotificationCenter::Initialize(const NotificationChannel& defaultChannel) {
    defaultChannelId_ = defaultChannel.id;
    Record("Initialize");
    for (const auto& [id, kept] : Store().Kept(ScheduleName).Members()) {
        const Notification notification = NotificationOf(kept.Members());
        const Scheduled scheduled{notification, seconds(IntOf(kept.Member("interval")))};
        // An id already in the schedule is not armed again, so a second Initialize does not show
        // it twice.
        if (schedule_.emplace(notification.id, scheduled).second) Arm(notification);
    }
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
    Record(
        "RegisterChannel",
        {{"id", channel.id}, {"name", channel.name}, {"importance", static_cast<int>(channel.importance)}});
}

int LocalNotificationCenter::Send(const Notification& notification, const std::string& channelId) {
    return Add({notification}, channelId);
}

int LocalNotificationCenter::ScheduleRepeating(const Notification& notification, seconds interval) {
    return Add({notification, interval}, defaultChannelId_);
}

void LocalNotificationCenter::CancelAllScheduled() {
    Record("CancelAllScheduled");
    schedule_.clear();
    KeepSchedule();
}

void LocalNotificationCenter::QueryLaunchNotification(
    std::function<void(const std::optional<Notification>&)> onAnswer) {
    // The setting is read now, at the call, and only the answer is put off.
    Notify([onAnswer = std::move(onAnswer), tapped = ObjectSetting("launchedBy")] {
        onAnswer(tapped.empty() ? std::nullopt : std::optional(NotificationOf(tapped)));
    });
}

int LocalNotificationCenter::Add(Scheduled scheduled, const std::string& channelId) {
    // Ids run from 1 to the largest int and then start again at 1, without overflow; a damaged
    // negative value also gives 1. The last id is kept apart from the schedule, so after
    // CancelAllScheduled an old timer does not meet a new entry under its id.
    const int id = std::max(IntOf(Store().Kept(LastIdName)), 0) % std::numeric_limits<int>::max() + 1;
    Store().Keep(LastIdName, id);
    scheduled.notification.id = id;

    Dictionary details = FieldsOf(scheduled.notification);
    details.Set("interval", scheduled.interval.count());
    details.Set("channel", channelId);
    Record("Schedule", std::move(details));

    Arm(scheduled.notification);
    schedule_[id] = std::move(scheduled);
    KeepSchedule();
    return id;
}

void LocalNotificationCenter::Arm(const Notification& notification) {
    // Negative for a time that has already passed.
    const std::chrono::duration<double> wait = notification.fireTime - Time::UtcNow();
    After(wait.count(), [this, id = notification.id] { Show(id); });
}

void LocalNotificationCenter::Show(int id) {
    const auto found = schedule_.find(id);
    // Cancelled since its timer was armed.
    if (found == schedule_.end()) return;
    auto& [next, interval] = found->second;
    // A copy, because next is about to be moved on or erased.
    const Notification shown = next;
    if (interval > seconds(0)) {
        // Skips the turns that were missed instead of showing each. With an interval of 60 s and a
        // delay of 150 s, missed is 2 and the time moves on by 180 s, to 30 s from now.
        const auto missed = std::max(Time::UtcNow() - next.fireTime, CalendarTime::duration(0)) / interval;
        next.fireTime += interval * (missed + 1);
        Arm(next);
    } else {
        schedule_.erase(found);
    }
    KeepSchedule();
    Record("Show", FieldsOf(shown));
    // Called last, when schedule and store agree, so the listener may itself schedule or cancel.
    if (listener_) listener_(shown);
}

void LocalNotificationCenter::KeepSchedule() const {
    Dictionary kept;
    for (const auto& [id, scheduled] : schedule_) {
        Dictionary fields = FieldsOf(scheduled.notification);
        fields.Set("interval", scheduled.interval.count());
        kept.Set(std::to_string(id), Value(std::move(fields)));
    }
    Store().Keep(ScheduleName, Value(std::move(kept)));
}

}  // namespace brightmere::services
