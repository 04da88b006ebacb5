// Visits every screen and popup in every language, looking for what a translator or a layout could break.
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/debug/debug_language_preference.h"
#include "flow/dialogs/damaged_save_dialog.h"
#include "flow/dialogs/level_error_dialog.h"
#include "framework/assets/res_manager.h"
#include "framework/data/data_key.h"
#include "framework/data/item_type.h"
#include "framework/text/l10n.h"
#include "framework/ui/ui_manager.h"
#include "game/level_manager.h"
#include "tests/play/play_test.h"

namespace brightmere::testing {
namespace {

// A button of exactly this height still passes.
constexpr float MinButtonHeight = 120;

// Climbs to the root and joins the names on the way back, as in "Canvas/Panel/Label", so that a
// failure tells which of many like-named objects is meant.
std::string PathOf(const SceneObject& object) {
    return (object.Parent() ? PathOf(*object.Parent()) + "/" : "") + object.Name();
}

bool IsWithinScreen(const SceneObject& object) {
    return std::ranges::all_of(object.WorldCorners(), [](Vec2 corner) {
        // The rectangle begins one pixel outside the screen and is two pixels larger, so a corner
        // may stick out by one pixel on any side: a width of 1080 accepts -1 to 1081.
        return Rect{{-1, -1}, Screen::Size() + Vec2{2, 2}}.Contains(Camera::WorldToScreen(corner));
    });
}

void ExpectReadable(const Text& text) {
    SCOPED_TRACE(PathOf(text.GetObject()) + ": " + text.GetText());
    EXPECT_FALSE(text.Overflows());
    // A text that still starts with "k_" is a key that found no translation, and "{0}" is a
    // placeholder that nobody filled.
    EXPECT_THAT(text.GetText(), Not(AnyOf(StartsWith("k_"), HasSubstr("{0}"))));
    EXPECT_TRUE(IsWithinScreen(text.GetObject()));
}

void ExpectSoundScreen(bool smallButtonsAllowed = false) {
    Scene::Current().ForEachComponent<Text>(ExpectReadable);
    // With small buttons allowed, buttons are not looked at at all, neither for height nor for
    // position. Labels have been checked by then.
    if (smallButtonsAllowed) return;
    Scene::Current().ForEachComponent<Button>([](const Button& button) {
        SCOPED_TRACE(PathOf(button.GetObject()));
        EXPECT_GE(button.GetObject().Size().y, MinButtonHeight);
        EXPECT_TRUE(IsWithinScreen(button.GetObject()));
    });
}

/// For a label that shows one of a family of terms.
void ExpectRoomForEach(std::string_view prefix, Text& label) {
    // The English file serves just as the list of keys. The texts tried come from L10n, in the
    // language that the game is running in.
    const auto terms = nlohmann::json::parse(std::ifstream(BRIGHTMERE_SOURCE_DIR "/GameRes/Texts/en.json"));
    for (const auto& term : terms.items()) {
        if (!term.key().starts_with(prefix)) continue;
        label.SetText(L10n::Get(term.key()));
        ExpectReadable(label);
    }
}

Text& LabelShowing(std::string_view text) {
    Text* found = nullptr;
    // When several labels show the text, the last one visited wins.
    Scene::Current().ForEachComponent<Text>(
        [&](Text& label) { found = label.GetText() == text ? &label : found; });
    if (!found) throw std::runtime_error("no label shows " + std::string(text));
    return *found;
}

void ExpectRoomForALateLevel() {
    // Finds the label by its text for level 3, so it depends on the level that VisitEverything
    // saves. It works once for each label, which shows 99999 afterwards.
    Text& label = LabelShowing(L10n::Format("k_home_level_format", 3));
    label.SetText(L10n::Format("k_home_level_format", 99999));
    ExpectReadable(label);
}

class TextFitTest : public PlayTest {
public:
    void VisitEverything(ScreenSize screen, const DebugLanguageOption& language);

    void Visit(const UIData& popup, const UIArgs& args = {}) {
        // A popup that does not open ends the visit here, so that the screen behind it is not
        // checked in its place.
        ASSERT_TRUE(UIManager::Instance().ShowUI(popup, args)) << popup.Name();
        // Popups are told apart by address, which is why they are passed by reference; a copy of
        // DebugPanel would be held to the button rules.
        LookAndClose(&popup == &UIData::DebugPanel);
    }

    void LookAndClose(bool smallButtonsAllowed = false) {
        player->Wait(1);
        ExpectSoundScreen(smallButtonsAllowed);
        UIManager::Instance().CloseAllShowUI();
        player->RunFrames();
    }
};

void TextFitTest::VisitEverything(ScreenSize screen, const DebugLanguageOption& language) {
    options.screen = screen;
    options.appVersion = "1.0.1";
    // Nothing is saved about the privacy policy, so the start stops at its dialog, which becomes
    // the first popup to be checked.
    Start({{std::string(DataKey::LastLevelIndex), 3},
           {std::string(ExpKey::DebugLanguageName), std::string(language.Name)},
           {std::string(ExpKey::DebugLanguageCode), std::string(language.Code)}});
    AwaitButton("PrivacyDialog.MainButton");
    ExpectSoundScreen();
    Click("PrivacyDialog.MainButton");
    AwaitButton("HomePanel.NextLevelBtn");
    ExpectRoomForALateLevel();
    Visit(UIData::SettingDialog);

    EnterGame();
    ExpectRoomForALateLevel();
    for (const UIData* popup : {&UIData::AdLoadPanel, &UIData::CommonLoadingPanel, &UIData::DebugPanel,
                                &UIData::GameSettingDialog, &UIData::LoadPanel, &UIData::RateDialog})
        Visit(*popup);
    using Notice = DamagedSaveDialog::Notice;
    for (const Notice notice :
         {Notice::Afresh, Notice::ProgressKept, Notice::Refused, Notice::NotAFile, Notice::Unopened})
        Visit(UIData::DamagedSaveDialog, {std::function<void()>(), notice});
    for (const ItemType booster : AllItemTypes) Visit(UIData::BoosterUnlockDialog, {booster});
    LevelErrorDialog::Open();
    LookAndClose();

    UIManager::Instance().ShowToast("toast");
    ExpectRoomForEach("k_toast_", LabelShowing("toast"));
    SceneObject& banner =
        *ResManager::Instance().Instantiate("GuideBanner", &UIManager::Instance().GetCanvas().GetObject());
    ExpectRoomForEach("k_guide_", *banner.GetComponentInChildren<Text>());
    // Removed before the settlement, or the banner would be checked together with the success
    // screen.
    banner.Destroy();

    LevelManager::Instance()->DebugForceCompleteCurrentLevelAndShowSettlement();
    AwaitButton("SuccessPanel.NextLevelBtn");
    player->Wait(2);
    ExpectSoundScreen();
    // The level was completed without a move, so the panel shows the zero line, and that text
    // leads to the label.
    ExpectRoomForEach("k_eval_", LabelShowing(L10n::Get("k_eval_zero_stat")));
}

TEST_F(TextFitTest, EverythingFitsTheWidestScreen) {
    VisitEverything({768, 1024}, {"German", "de"});
}

class LanguageFitTest : public TextFitTest, public WithParamInterface<DebugLanguageOption> {};

TEST_P(LanguageFitTest, EverythingFitsTheNarrowestScreen) {
    // About 0.43 wide for a height of 1, against 0.75 for the widest.
    VisitEverything({1080, 2520}, GetParam());
}

// GoogleTest makes each language's name part of the test's name, so the names must be unique and
// hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, LanguageFitTest, ValuesIn(DebugLanguagePreference::Languages),
                         [](const auto& each) { return std::string(each.param.Name); });

}  // namespace
}  // namespace brightmere::testing
