/*
 * Checks popups, toasts and screens from layout text to finished animation. The fixture writes a
 * package of small layouts to a temporary directory and restarts the engine on it; tests then call
 * SetUpPackage and open layouts through UIManager. Popup callbacks, in lower case, and EventCenter
 * events, in capitals, add words to one shared trace, so its text shows their order. Animations
 * are checked by comparing poses and by measuring host time.
 */
#include <fmt/format.h>

#include "engine/assets/asset_system.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "framework/assets/resource_manager.h"
#include "framework/core/event_center.h"
#include "framework/framework_components.h"
#include "framework/ui/ui_container.h"
#include "framework/ui/ui_manager.h"
#include "tests/support/await.h"
#include "tests/support/engine_test.h"
#include "tools/pack/package/package_writer.h"

namespace brightmere::testing {
namespace {

// Global because the event listeners are plain functions without captures and cannot reach the
// fixture.
std::string trace;

struct Popup : UIBase {
    void OnShow(const UIArgs& args) override {
        // The first argument is joined to the word, so "Again" gives "showAgain" and no argument
        // gives "show".
        trace += "show" + ArgAt<std::string>(args, 0).value_or("") + " ";
    }
    void OnShowOver() override { trace += "shown "; }
    void OnClose(std::optional<Sequence> sequence) override {
        // An empty sequence means closing without animation. For Special the popup adds its own
        // half second, which is the closing time in the FastPop row.
        if (sequence && CloseType == PanelCloseType::Special) sequence->AppendInterval(0.5f);
    }
    void OnCloseOver() override { trace += "closed "; }

    bool TakesInput() const { return m_CanvasGroup->Interactable(); }
    /// What the animations change, in whole numbers.
    std::string Pose() const {
        // Rounding hides the small errors of float arithmetic, so poses can be compared as text.
        const auto whole = [](float value) { return std::lround(value); };
        const Vec2 at = m_Content->AnchoredPosition();
        const Vec2 scale = m_Content->LocalScale() * 100;
        return fmt::format("at {},{} width {} scale {},{} alpha {}", whole(at.x), whole(at.y),
                           whole(m_Content->Size().x), whole(scale.x), whole(scale.y),
                           whole(m_CanvasGroup->Alpha() * 100));
    }
};

struct Splash : Component, SplashScreen {
    void Hide() override { trace += "hide "; }
};

// The content stretches over a layout 400 wide, hence the width.
constexpr const char* AtRest = "at 0,0 width 400 scale 100,100 alpha 100";

// One row of the animation table. show is both the opening type and the name of the layout;
// firstPose is what is seen right after Show, and lastPose what is seen when closing is over.
struct Animation {
    std::string show;
    double showSeconds;
    std::string firstPose;
    std::string close;
    double closeSeconds;
    std::string lastPose;
};

const Animation Animations[] = {
    {"None", 0, AtRest, "None", 0, AtRest},
    {"InOutBack", 1, "at 0,2000 width 400 scale 100,100 alpha 100", "InOutBack", 1,
     "at 0,2000 width 400 scale 100,100 alpha 100"},
    {"Largen", 0.3, "at 0,0 width 400 scale 30,30 alpha 0", "Largen", 0.3,
     "at 0,0 width 400 scale 30,30 alpha 0"},
    {"Spread", 0.3, "at 0,0 width 400 scale 0,100 alpha 100", "Spread", 0.3,
     "at 0,0 width 400 scale 0,100 alpha 100"},
    {"Fade", 0.4, "at 0,0 width 400 scale 100,100 alpha 0", "Fade", 0.4,
     "at 0,0 width 400 scale 100,100 alpha 0"},
    {"FastPop", 0.3, "at 0,0 width 400 scale 30,30 alpha 100", "Special", 0.5, AtRest},
    {"BottomMove", 0.2, "at 0,-600 width 400 scale 100,100 alpha 100", "BottomMove", 0.2,
     "at 0,-600 width 400 scale 100,100 alpha 0"},
    {"LeftMove", 0.2, "at -200,0 width 800 scale 100,100 alpha 100", "LeftMove", 0.2,
     "at -200,0 width 800 scale 100,100 alpha 100"},
};

PackedAsset AnimatedLayout(const Animation& animation) {
    constexpr const char* Children = R"([
        {"name": "Back", "anchor": "stretch", "inset": [0, 0, 0, 0], "components": {"Button": {},
         "Image": {"raycastTarget": true}, "DialogBackground": {"m_Btn": ".", "m_ClickBgClose": true}}},
        {"name": "Content", "anchor": "stretch", "inset": [0, 0, 0, 0]}])";
    return {animation.show, AssetKind::Layout,
            fmt::format(R"({{"size": [400, 600], "children": {}, "components": {{"Popup": {{"ShowType": "{}",
                "CloseType": "{}", "m_Content": "Content", "m_DialogBackground": "Back"}}}}}})",
                        Children, animation.show, animation.close)};
}

/// The package has a popup for each animation, under the name of the opening one.
class PopupTest : public EngineTest {
public:
    PopupTest() {
        // The trace outlives a test, so the words of the one before are dropped here.
        trace.clear();
        RegisterUiComponents();
        RegisterFrameworkComponents();
        // Layouts refer to components by name, so Popup has to be registered before any of them is
        // loaded.
        ComponentRegistry::Register<Popup>();
        // These serve single tests: RateDialog names no animation, the two panels have no Popup,
        // and Cut is JSON that breaks off.
        pack::AssetGroup layouts{"layouts",
                                 {{"RateDialog", AssetKind::Layout, R"({"components": {"Popup": {}}})"},
                                  {"HomePanel", AssetKind::Layout, "{}"},
                                  {"GamePanel", AssetKind::Layout, "{}"},
                                  {"Cut", AssetKind::Layout, "{"}}};
        for (const Animation& animation : Animations) layouts.assets.push_back(AnimatedLayout(animation));
        pack::WritePackage(resources.Path() / "GameRes", {layouts});
        // Links the real built-in resources into the temporary directory, which would otherwise
        // lack them.
        std::filesystem::create_directory_symlink(BuiltResourceDir() / "BuiltIn",
                                                  resources.Path() / "BuiltIn");
        options.resourceDir = resources.Path();
        // The base class has already started the engine, so it must start again to use the new
        // directory.
        RestartEngine();

        EventCenter::AddListener(UIConst::UI_EVENT_EXIST_SHOW_DIALOG, Delegate(+[] { trace += "OPEN "; }));
        EventCenter::AddListener(UIConst::UI_EVENT_CLOSE_ALL_DIALOG, Delegate(+[] { trace += "ALL "; }));
        EventCenter::AddListener(UIConst::UI_EVENT_CLOSE_DIALOG, Delegate(+[] { trace += "CLOSE "; }));
    }

    // Kept out of the constructor so that a test can try to show something before the package is
    // ready.
    void SetUpPackage() {
        AssetSystem::Initialize();
        Await(*this, ResourceManager::Instance().InitPackageAsync());
    }

    static UIManager& Manager() { return UIManager::Instance(); }
    static Handle<Popup> Show(const std::string& path, const UIArgs& args = {}) {
        // Gives an empty handle when nothing was shown. The handle also becomes empty once the
        // popup is destroyed.
        return dynamic_cast<Popup*>(Manager().ShowUI(path, args));
    }

    double SecondsUntil(const std::string& word) {
        const double start = host.RealTime();
        // Finds the word anywhere in the trace, so an earlier occurrence would end the wait at
        // once. Callers clear the trace first.
        EXPECT_TRUE(RunUntil([&] { return trace.find(word) != std::string::npos; }));
        return host.RealTime() - start;
    }

    TempDir resources;
};

TEST_F(PopupTest, OpensAndClosesWithEachAnimation) {
    constexpr double Frame = 0.02;
    SetUpPackage();
    for (const Animation& animation : Animations) {
        SCOPED_TRACE(animation.show);
        trace.clear();
        const Handle<Popup> popup = Show("PopUI/" + animation.show);
        ASSERT_TRUE(popup);
        // Read before any frame has run, so the popup must take its first pose within Show itself.
        EXPECT_EQ(popup->Pose(), animation.firstPose);
        EXPECT_FALSE(popup->TakesInput());
        EXPECT_NEAR(SecondsUntil("shown"), animation.showSeconds, Frame);
        EXPECT_EQ(popup->Pose(), AtRest);
        EXPECT_TRUE(popup->TakesInput());

        // The last pose has to be read in the callback, because the popup is gone a frame later.
        popup->OnCloseOverEvent.Subscribe([&] { EXPECT_EQ(popup->Pose(), animation.lastPose); });
        popup->CloseSelf();
        // A popup stops counting as open when closing begins, not when its animation ends.
        EXPECT_FALSE(Manager().HasOpenDailogOrPanel());
        EXPECT_FALSE(popup->TakesInput());
        EXPECT_NEAR(SecondsUntil("closed"), animation.closeSeconds, Frame);
        RunFrames();
        // ALL comes as well as CLOSE because no other popup was open.
        EXPECT_EQ(trace, "show OPEN shown closed ALL CLOSE ");
        EXPECT_FALSE(popup);
    }
}

TEST_F(PopupTest, ShowingItAgainKeepsTheInstanceAndItsPlace) {
    SetUpPackage();
    const Handle<Popup> popup = Show("BottomMove");
    Manager().ShowUI(UIData::RateDialog);
    EXPECT_TRUE(Manager().HasUIShow(UIData::RateDialog));
    // Stops in the middle of the 0.2 s opening, so the second Show meets a popup that is still
    // moving.
    RunFrames(3);
    EXPECT_EQ(Show("BottomMove", {std::string("Again")}), popup);
    EXPECT_EQ(Manager().GetLastOpenUI(), popup.Get());
    RunSeconds(1);
    // The opening that was cut short must not shift the place where the second one ends.
    EXPECT_EQ(popup->Pose(), AtRest);
    // RateDialog has no animation, so its "shown" comes even before OPEN. BottomMove has a single
    // "shown", as its first opening never finished.
    EXPECT_EQ(trace, "show OPEN show shown OPEN showAgain OPEN shown ");
}

TEST_F(PopupTest, OneThatIsLeavingNeitherOpensNorTakesItsSuccessorAlong) {
    SetUpPackage();
    const Handle<Popup> leaving = Show("Fade");
    leaving->CloseSelf();
    const Handle<Popup> successor = Show("Fade");
    // A second close of the leaving popup must not reach the successor under the same path, nor
    // add another "closed". As the successor is open, ALL is not sent.
    leaving->CloseSelf();
    RunSeconds(1);
    EXPECT_EQ(Manager().GetUI("Fade"), successor.Get());
    EXPECT_EQ(trace, "show OPEN show OPEN closed CLOSE shown ");
}

TEST_F(PopupTest, TheBackgroundClosesItOnceItHasOpened) {
    SetUpPackage();
    Show("Fade");
    // Fade opens in 0.4 s. The first tap, at 0.25 s, comes too early and is ignored; the second,
    // at 0.5 s, closes it.
    for (const bool staysOpen : {true, false}) {
        RunSeconds(0.25);
        Tap(Screen::Size() / 2);
        EXPECT_EQ(Manager().HasOpenDailogOrPanel(), staysOpen);
    }
}

TEST_F(PopupTest, ClosingAllSparesTheKeptAndSkipsTheAnimations) {
    SetUpPackage();
    for (const char* path : {"Fade", "Spread", "Largen"}) Show(path);
    trace.clear();
    Manager().CloseAllShowUI({"Spread"});
    // No frame has run since the call, so both popups closed at once. ALL is missing because
    // Spread is still open.
    EXPECT_EQ(trace, "closed CLOSE closed CLOSE ");
    Manager().CloseAllShowUI();
    EXPECT_THAT(trace, EndsWith("CLOSE closed ALL CLOSE "));
}

TEST_F(PopupTest, WhatCannotBeShownIsLoggedAndLeavesNothingBehind) {
    // Called before SetUpPackage on purpose: the package is not ready, and this has to be logged.
    EXPECT_FALSE(Show("Fade"));
    EXPECT_EQ(CountLogged("资源包未就绪"), 1);
    SetUpPackage();
    // One case per step that can fail: finding the asset, reading its layout, and finding a UIBase
    // component in it. The first message also shows that the asset name is the path without its
    // folder.
    const std::pair<std::string, std::string> cases[] = {
        {"PopUI/Absent", "或地址无效: Absent (path=PopUI/Absent)"},
        {"PopUI/Cut", "加载 UI 预制体失败: Cut"},
        {"PopUI/HomePanel", "预制体缺少 UIBase 组件: PopUI/HomePanel"},
    };
    for (const auto& [path, error] : cases) {
        EXPECT_FALSE(Show(path));
        EXPECT_THAT(log.back(), EndsWith(error));
    }
    // The temporary package holds no layout for toasts, so the message goes to the log instead.
    Manager().ShowToast("lost");
    EXPECT_THAT(log.back(), EndsWith("消息未显示: lost"));
    // Lets objects that were marked for destruction go before the children are counted.
    RunFrames();
    EXPECT_EQ(Manager().GetObject().ChildCount(), 0);
    EXPECT_EQ(trace, "");
}

TEST_F(PopupTest, ThreeToastsStackAndAFourthTakesOverTheOldest) {
    // Toasts need their real layout, so this test goes back to the built resources.
    options.resourceDir = BuiltResourceDir();
    RestartEngine();
    SetUpPackage();
    const auto shown = [] {
        std::string texts;
        Manager().GetObject().ForEachComponent<Text>(Search::ActiveOnly,
                                                     [&](const Text& text) { texts += text.GetText(); });
        return texts;
    };
    for (const char* message : {"a", "b", "c"}) Manager().ShowToast(message);
    RunSeconds(1);
    Manager().ShowToast("d");
    // Texts are joined in child order: "d" stands where "a" was, so the oldest toast was taken
    // over in place.
    EXPECT_EQ(shown(), "dbc");
    RunSeconds(1);
    // Each toast has its own time. "b" and "c" are two seconds old and gone; "d" is one second old
    // and goes within the next 0.2 s.
    EXPECT_EQ(shown(), "d");
    RunSeconds(0.2);
    EXPECT_EQ(shown(), "");
    Manager().ShowToast("e");
    // Hidden toasts are kept and used again, so "e" adds no fourth child.
    EXPECT_EQ(Manager().GetObject().ChildCount(), 3);
}

TEST_F(PopupTest, EachScreenLeavesTheHostInItsOwnWay) {
    SetUpPackage();
    SceneObject& screens = MakeCanvas();
    auto& container = screens.AddComponent<UIContainer>();
    const auto namesAfter = [&](double seconds) {
        RunSeconds(seconds);
        std::string names;
        // Four letters tell the screens apart: "HomeSpla" is HomePanel ahead of SplashPanel.
        for (const SceneObject& screen : screens.Children()) names += screen.Name().substr(0, 4);
        return names;
    };
    SceneObject& splash = SceneObject::Create("SplashPanel", &screens);
    splash.AddComponent<Splash>();
    container.LoadPanel("HomePanel");
    // A splash screen is told to hide and is otherwise left alone, so it is still there until the
    // test destroys it.
    EXPECT_EQ(namesAfter(0.1), "HomeSpla");
    EXPECT_EQ(trace, "hide ");
    splash.Destroy();

    // With game time stopped, the old screen must still leave, so its delay cannot depend on the
    // time scale.
    Time::SetTimeScale(0);
    container.LoadPanel("GamePanel");
    // HomePanel stays for a while behind the change to GamePanel: it is there after 0.15 s and
    // gone after 0.25 s. On the way back, GamePanel is gone within 0.02 s.
    EXPECT_EQ(namesAfter(0.15), "GameHome");
    EXPECT_EQ(namesAfter(0.1), "Game");
    container.LoadPanel("HomePanel");
    EXPECT_EQ(namesAfter(0.02), "Home");
    EXPECT_EQ(screens.Children().front().Size(), screens.Size());
}

}  // namespace
}  // namespace brightmere::testing
