/*
 * Times the loading curtain's dismissal against real time, for short and long loads, with and
 * without its logo. Each case shows the curtain, waits as long as the load takes, dismisses it
 * twice and steps frames until it is gone.
 */
#include "flow/screens/load_panel.h"

#include "engine/ui/animator.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_manager.h"
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

using LoadPanelTest = PlayTest;

TEST_F(LoadPanelTest, ItStaysOpaqueUntilItsLogoHasClosedWhateverTheLoadTook) {
    // All times are in seconds from the moment the curtain is shown.
    struct Case {
        double loadSeconds;
        bool hasLogo;
        double logoClosesAt;
        double endsAt;
    };
    // A little over two frames at 60 frames a second.
    constexpr double Slack = 2.1 / 60;
    Start();
    AwaitPopup("PrivacyDialog");
    // Stops scaled time, so the curtain can finish only if it runs on real time.
    Time::SetTimeScale(0);

    for (const Case& each : {Case{0.05, true, 1.8333, 2.5}, Case{2, true, 2, 2.5}, Case{3, true, 3, 3.6667},
                             Case{3, false, 0, 3.1333}}) {
        SCOPED_TRACE(each.loadSeconds);
        const double shownAt = Time::RealtimeSinceStartup();
        const auto age = [&] { return Time::RealtimeSinceStartup() - shownAt; };
        SceneObject& curtain = UIManager::Instance().ShowUI(UIData::LoadPanel)->GetObject();
        const Handle<Animator> logo = curtain.GetComponentInChildren<Animator>();
        if (!each.hasLogo) logo->DestroyComponent();
        player->Wait(each.loadSeconds);

        double endedAt = 0;
        double logoClosedAt = 0;
        LoadPanel::Instance()->PlayDismiss(shownAt, [&] { endedAt = age(); });
        // The first dismissal is under way, and a second must be dropped along with its callback.
        LoadPanel::Instance()->PlayDismiss(shownAt, [] { ADD_FAILURE() << "a second dismissal ran"; });
        // Ends when the panel is gone, or after 5 seconds if it never goes. Without a logo,
        // logoClosedAt stays 0, as that case expects.
        for (; LoadPanel::Instance() && age() < 5; player->RunFrames()) {
            if (logoClosedAt > 0 || !logo || logo->CurrentState() != "Close") continue;
            logoClosedAt = age();
            EXPECT_EQ(curtain.GetComponent<Image>()->GetColor().a, 1);
        }
        EXPECT_NEAR(logoClosedAt, each.logoClosesAt, Slack);
        EXPECT_NEAR(endedAt, each.endsAt, Slack);
    }
}

}  // namespace
}  // namespace brightmere::testing
