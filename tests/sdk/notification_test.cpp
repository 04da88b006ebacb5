/*
 * Checks on a simulated clock how notifications are scheduled, delivered, stored and permitted.
 * The fixture turns what arrives into "title:data" texts, so that one comparison covers content
 * and order. The first test starts the whole SDK and follows deliveries over time; the others
 * start only the services and look at the stored list or at the answers to permission requests.
 */
#include "sdk/core/notification_manager.h"
#include "sdk/core/zolt_event_handler.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;
using namespace std::chrono_literals;

using Notifications = NotificationManager;

class NotificationTest : public SdkTest {
public:
    NotificationTest() {
        // Subscribed before a test starts the SDK, so the notification that launched the app is
        // caught too. A "-" would mean no data, while "late:" shows data that is set but empty.
        ZoltEventHandler::OnNotificationReceiveEventEvent.Subscribe([this](const NotificationData& data) {
            received.push_back(data.title + ":" + data.customData.value_or("-"));
        });
    }

    static auto Titled(const char* title) { return Field(&NotificationData::title, title); }

    std::vector<std::string> received;
};

TEST_F(NotificationTest, ArriveOnTimeAndLeaveTheListWhenCleared) {
    StartSdk(R"({"notifications":{"launchedBy":{"title":"tapped","data":"gift"}}})");
    Notifications::SendNotification("late", "", -5);
    Notifications::SendNotificationAtTime("timed", "", host.Now() + 10s, "data");
    // The interval of 30 is raised to 60 seconds. Deliveries fall due after 5 s and 65 s, so
    // "again" is in once after 64 s and twice after 66 s.
    Notifications::SendRepeatingNotification("again", "", 5, 30);
    EXPECT_EQ(Notifications::SendNotificationAtTime("too near", "", host.Now() + 500ms), -1);
    EXPECT_THAT(Notifications::GetSentNotifications(), ElementsAre(Titled("late")));
    EXPECT_THAT(Notifications::GetAllNotifications(), ElementsAre(Titled("timed"), Titled("again")));

    RunSeconds(64);
    EXPECT_THAT(received, ElementsAre("tapped:gift", "late:", "again:", "timed:data"));
    RunSeconds(2);
    EXPECT_THAT(received, SizeIs(5));

    Notifications::ClearDeliveredNotifications();
    EXPECT_THAT(Notifications::GetSentNotifications(), IsEmpty());
    EXPECT_THAT(Notifications::GetAllNotifications(), ElementsAre(Titled("again")));
    Notifications::ClearAllNotifications();
    // 66 s have passed and the next repeat would be due at 125 s; waiting until 127 s would reveal
    // one that was not cleared.
    RunSeconds(61);
    EXPECT_THAT(received, SizeIs(5));
}

TEST_F(NotificationTest, ListIsStoredWithoutIdsAndOutlivesDamage) {
    StartServices();
    Notifications::SendRepeatingNotification("t", "m", 1, 30);
    EXPECT_EQ(Preferences::GetString(Notifications::NOTIFICATION_PREFS_KEY),
              R"({"notifications":[{"title":"t","message":"m","scheduledTime":1772445601000,"customData":"",)"
              R"("isRecurring":true,"recurringInterval":60}]})");
    Notifications::Initialize();
    EXPECT_THAT(Notifications::GetAllNotifications(),
                ElementsAre(Field(&NotificationData::id, std::nullopt)));

    // An empty text, a wrong root and a wrongly typed field must each leave the list in memory as
    // it was.
    for (const char* damaged : {"", "[]", R"({"notifications":[{"scheduledTime":"soon"}]})"}) {
        Preferences::SetString(Notifications::NOTIFICATION_PREFS_KEY, damaged);
        Notifications::LoadNotificationsFromStorage();
        EXPECT_THAT(Notifications::GetAllNotifications(), ElementsAre(Titled("t"))) << damaged;
    }
}

TEST_F(NotificationTest, PermissionIsAskedForUntilItIsGranted) {
    std::vector<PermissionResult> results;
    const auto request = [&] {
        Notifications::RequestPermission([&](auto result) { results.push_back(result); });
    };
    for (const std::string answer : {"deny", "never", "grant"}) {
        StartServices(R"({"permissions":{"answer":")" + answer + R"("}})");
        request();
        RunFrames();
    }
    StartServices();
    // No frame runs after this request, so once permission is granted the answer has to come
    // inside the call.
    request();
    using enum NotificationManager::PermissionResult;
    EXPECT_THAT(results, ElementsAre(DENIED, DENIED_APP_OP, GRANTED, GRANTED));
}

}  // namespace
}  // namespace brightmere::testing
