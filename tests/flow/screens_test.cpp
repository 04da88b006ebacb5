#include "engine/platform/localization.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/debug/debug_language_preference.h"
#include "flow/screens/splash_panel.h"
#include "framework/assets/res_manager.h"
#include "framework/text/l10n.h"
#include "framework/ui/ui_manager.h"
#include "hosts/headless/offscreen_display.h"
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

constexpr float MinButtonHeight = 120;
constexpr size_t MaxDrawCalls = 16;

class ScreensTest : public PlayTest {
protected:
    /// Whether a second goes by without a frame to draw.
    bool IsAtRest() {
        const uint64_t revision = Scene::Current().PictureRevision();
        player->Wait(1);
        return Scene::Current().PictureRevision() == revision;
    }
};

void ExpectFits(Text& label, std::string text) {
    label.SetText(std::move(text));
    EXPECT_FALSE(label.Overflows()) << label.GetText();
}

void ExpectLegibleAndEasyToTap(const SceneObject& screen) {
    screen.ForEachComponent<Text>(Search::IncludeInactive, [](const Text& label) {
        EXPECT_FALSE(label.Overflows() || label.GetText().starts_with("k_")) << label.GetText();
    });
    screen.ForEachComponent<Button>(Search::IncludeInactive, [](const Button& button) {
        EXPECT_GE(button.GetObject().Size().y, MinButtonHeight) << button.GetObject().Name();
    });
}

TEST_F(ScreensTest, EveryTextFitsInEveryLanguage) {
    Start();
    AwaitPopup("PrivacyDialog");
    const auto open = [](const std::string& address) -> SceneObject& {
        SceneObject& screen = ResManager::Instance().LoadByAddress<Layout>(address)->Instantiate(
            &UIManager::Instance().GetObject());
        screen.ForEachComponent<Text>(Search::IncludeInactive, [](Text& label) { label.OnCreate(); });
        ExpectLegibleAndEasyToTap(screen);
        return screen;
    };
    const auto label = [](SceneObject& screen, std::string_view path) -> Text& {
        return *screen.Find(path)->GetComponent<Text>();
    };

    for (const DebugLanguageOption& language : DebugLanguagePreference::Languages) {
        Localization::SetLanguageAndCode(language.Name, language.Code, false, false);
        const std::string lateLevel = L10n::Format("k_home_level_format", 99999);
        SceneObject& splash = SplashPanel::Instance()->GetObject();
        ExpectFits(label(splash, "Progress/Percent"), L10n::Format("k_loading_progress_format", 100));
        ExpectFits(label(open("HomePanel"), "Play/Label"), lateLevel);
        ExpectFits(label(open("GamePanel"), "Header/Plaque/Level"), lateLevel);
        open("CommonLoadingPanel");
        open("LevelErrorDialog");

        SceneObject& success = open("SuccessPanel");
        ExpectFits(label(success, "Content/Figures/Time/Value"), "888:88");
        for (int tier = 0; tier < 25; ++tier)
            ExpectFits(label(success, "Content/Praise"),
                       L10n::Get(fmt::format("k_eval_t{}_m{}", tier / 5, tier % 5)));
    }
}

TEST_F(ScreensTest, TheGameScreenIsCheapToDrawAndItAndTheWinComeToRest) {
    options.screen = {270, 480};
    StartAtLevel(5);
    OffscreenDisplay& display = player->GetHost().Display();
    EXPECT_LE(display.GetRenderer().Build(display.Viewport()).DrawCalls(), MaxDrawCalls);
    EXPECT_TRUE(IsAtRest());

    WinLevel();
    player->Wait(12);
    EXPECT_TRUE(IsAtRest());
}

}  // namespace
}  // namespace brightmere::testing
