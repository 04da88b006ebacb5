/*
 * Checks screen fitting, texts, tweens, image fitting and links by building small scenes, letting
 * frames or seconds pass and reading the state back. The screen tests set their options first and
 * then restart the engine with them. The other tests share a canvas that holds a parent with one
 * object below it, and each adds the components it needs.
 */
#include "engine/runtime/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/text/l10n.h"
#include "framework/ui/extension_method_common.h"
#include "framework/ui/extension_method_tween.h"
#include "framework/ui/fit_image_to_parent.h"
#include "framework/ui/screen_adapter.h"
#include "framework/ui/text_link.h"
#include "framework/ui/ui_manager.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

using Common = ExtensionMethod_Common;
using Tweens = ExtensionMethod_Tween;

auto Near(Vec2 expected) {
    return FieldsAre(FloatNear(expected.x, 0.5f), FloatNear(expected.y, 0.5f));
}

class ScreenAdapterTest : public EngineTest {
public:
    void UseScreen(int width, int height) {
        options.screenWidth = width;
        options.screenHeight = height;
        RestartEngine();
    }
};

TEST_F(ScreenAdapterTest, ATallScreenMatchesTheWidthAndReportsItsNotch) {
    options.safeArea = Rect{{0, 0}, {540, 1150}};
    UseScreen(540, 1200);
    // The width is held at 1080, so 540 by 1200 is doubled to 1080 by 2400. The safe height of
    // 1150 becomes 2300, and the 50 left at the top become 100.
    EXPECT_THAT(UIManager::Instance().GetObject().Size(), Near({1080, 2400}));
    EXPECT_THAT(ScreenAdapter::GetUISafeSize(), Near({1080, 2300}));
    EXPECT_THAT(ScreenAdapter::GetBottomTop(), Near({0, 100}));
    EXPECT_THAT(ScreenAdapter::WorldToUIPos({1, 0}), Near({ScreenAdapter::GetUIRatio(), 0}));
}

TEST_F(ScreenAdapterTest, AWideScreenMatchesTheHeight) {
    UseScreen(1536, 2048);
    // Here the height is held at 1920, and the width follows: 1536 * 1920 / 2048 = 1440.
    EXPECT_THAT(ScreenAdapter::GetUISize(), Near({1440, 1920}));
    EXPECT_THAT(UIManager::Instance().GetObject().Size(), Near({1440, 1920}));
}

class UiHelpersTest : public EngineTest {
public:
    // The parent must be declared before the object, because members are initialised in this order
    // and the object is created below it.
    SceneObject& parent = SceneObject::Create("Parent", &MakeCanvas());
    SceneObject& object = SceneObject::Create("Object", &parent);
};

TEST_F(UiHelpersTest, TextsCountUpAndTermsFallBackToThemselves) {
    Text& text = object.AddComponent<Text>();
    std::string ending;
    Tweens::DOTextNum(text, -3, 5, 1, true, [&] { ending = text.GetText(); }).SetEase(Ease::Linear);
    RunFrames();
    EXPECT_EQ(text.GetText(), "-3");
    // The value is now about -3 + 8 * 0.36 = -0.12, and it must be written as "0", with neither a
    // minus nor a plus.
    RunSeconds(0.36);
    EXPECT_EQ(text.GetText(), "0");
    RunSeconds(1);
    EXPECT_EQ(ending, "+5");
    Common::ShowProgress(text, 3, 10, true);
    EXPECT_EQ(text.GetText(), "(3/10)");

    EXPECT_EQ(L10n::Format("k_home_level_format", 7), "Level 7");
    EXPECT_EQ(L10n::Format("k_absent", 7), "k_absent");
}

TEST_F(UiHelpersTest, APathSharesItsTimeByTheLengthsOfItsSegments) {
    const std::vector<Vec2> path{{0, 50}, {0, 50}, {0, 100}, {100, 100}, {200, 100}, {300, 100}};
    EXPECT_FALSE(Tweens::DOAnchorBezierPath(object, {}, std::span(path).first(4), 1));
    // Points are taken in threes, two controls and an end, which is why four were refused. From
    // the origin the segments are 100 and 300 long, so the first gets 0.5 of the 2 seconds.
    Tweens::DOAnchorBezierPath(object, {}, path, 2);
    RunSeconds(0.5);
    EXPECT_THAT(object.AnchoredPosition(), Near({0, 100}));
    RunSeconds(1.6);
    EXPECT_THAT(object.AnchoredPosition(), Near({300, 100}));
}

TEST_F(UiHelpersTest, AShakeSwingsEverLessAboutTheRestAngle) {
    object.SetLocalEulerAngles({0, 0, 10});
    Tweens::DOShakeAnchorRotation(object, 1, 40, 0);
    // The seconds add up. At 0.25 the swing is 10 + 40 = 50, at 0.75 it goes half as far the other
    // way, 10 - 20 = -10, and at 1 it is back at rest.
    for (const auto& [seconds, angle] : {std::pair{0.25, 50}, {0.5, -10}, {0.25, 10}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(object.LocalEulerAngles().z, angle, 0.1);
    }
}

TEST_F(UiHelpersTest, AFollowerArrivesAtATargetThatMoves) {
    SceneObject& target = SceneObject::Create("Target", &parent);
    Tweens::DOMoveTarget(object, target, 0.5f);
    RunSeconds(0.25);
    // The target moves halfway through, so a tween that kept the position from its start would end
    // in the wrong place.
    target.SetAnchoredPosition({300, -200});
    RunSeconds(0.3);
    EXPECT_THAT(object.AnchoredPosition(), Near({300, -200}));
}

TEST_F(UiHelpersTest, AnImageCoversItsParentAlongTheAxesThatAreNotStretched) {
    const auto sprite =
        std::make_shared<Sprite>("wide", Vec2{100, 50}, SpriteBorder{}, std::vector<SpritePicture>(1));
    SceneObject& stretched = SceneObject::Create("Stretched", &parent);
    parent.SetSizeDelta({300, 300});
    stretched.SetAnchors({0, 0.5f}, {1, 0.5f});
    stretched.SetSizeDelta({});
    for (SceneObject& child : parent.Children()) {
        child.AddComponent<Image>().SetSprite(sprite);
        child.AddComponent<FitImageToParent>();
    }
    RunFrames(2);
    // The sprite is twice as wide as high, so covering a height of 300 takes a width of 600. The
    // other image keeps the 300 that its anchors stretch it to.
    EXPECT_THAT(object.Size(), Near({600, 300}));
    EXPECT_THAT(stretched.Size(), Near({300, 300}));
}

TEST_F(UiHelpersTest, EachLinkOpensItsPage) {
    std::string opened;
    TextLink::SetPageOpeners({[&] { opened += "privacy "; }, [&] { opened += "terms "; }});
    object.SetSizeDelta({800, 100});
    Text& text = object.AddComponent<Text>();
    text.SetText("<link=other>mmmm</link> and <link=our_privacy>mmmm</link>");
    text.SetRaycastTarget(true);
    object.AddComponent<TextLink>().PrivacyText = text;
    // The taps go from right to left: the right link opens the privacy page, the plain word in the
    // middle opens nothing, and the left link opens the terms.
    for (const float x : {100.0f, 0.0f, -100.0f}) Tap(Screen::Size() / 2 + Vec2{x, 0});
    EXPECT_EQ(opened, "privacy terms ");
}

}  // namespace
}  // namespace brightmere::testing
