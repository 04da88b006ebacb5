/*
 * Builds small scenes from JSON through `Layout`, then looks at the objects or plays input and
 * time over them. The fixture is both stage and asset source: `Show` hands it to the layout, whose
 * "use" of "Key" comes back to `Require`, and the result hangs under one canvas. Presses, typed
 * text and animation take effect as frames run, so those tests run frames before they look at the
 * outcome.
 */
#include "engine/scene/layout.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui_components.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

// Its one field is required and refers to another object by path, which gives the tests a
// reference to resolve, to leave out and to point at the wrong object.
struct Dialog : Component {
    void BindFields(Fields& fields) override { fields.Required("okBtn", okBtn); }
    Handle<Button> okBtn;
};

class LayoutTest : public EngineTest, public AssetSource {
protected:
    LayoutTest() {
        RegisterUiComponents();
        ComponentRegistry::Register<Dialog>();
    }

    // Any address but "Key" throws, which is how the sprite "gone" becomes a layout fault further
    // down. "Key" is a 200 by 100 button whose face stretches over it and takes the pointer.
    std::shared_ptr<Asset> Require(std::string_view address) override {
        if (address != "Key") throw AssetError("no such address");
        return std::make_shared<Layout>("Key", R"({"size": [200, 100], "components": {"Button": {}},
            "children": [{"name": "Face", "anchor": "stretch", "components": {"Image": {"raycastTarget": true}}}]})",
                                        *this);
    }
    // The `Layout` is a temporary that is gone when this returns, so the objects it made must not
    // depend on it.
    SceneObject& Show(std::string_view json) { return Layout("Test", json, *this).Instantiate(&canvas); }

    static constexpr Vec2 Middle{540, 960};
    SceneObject& canvas = MakeCanvas();
};

TEST_F(LayoutTest, ACopyRefersToItsOwnPartsAndAUsedLayoutCanBeChanged) {
    SceneObject& dialog =
        Show(R"({"components": {"Dialog": {"okBtn": "Ok"}}, "children": [{"name": "Row", "children": [
        {"name": "Ok", "use": "Key", "components": {"Button": {"interactable": false}},
         "children": [{"name": "Face", "inset": [10, 0, 30, 0]}]}]}]})");
    RunFrames();

    // The path "Ok" names an object one level further down, under "Row", and the handle has to
    // lead to this copy's button, not to one in the asset.
    const Handle<Button> button = dialog.GetComponent<Dialog>()->okBtn;
    ASSERT_EQ(&button->GetObject(), dialog.Find("Row/Ok"));
    EXPECT_FALSE(button->Interactable());
    // The "Face" given here changes the one that came with "Key", matched by name. Added as a
    // second child, it would make this 2.
    EXPECT_EQ(button->GetObject().ChildCount(), 1);
    // The insets 10 and 30 come off the width of 200, which leaves 160; the height stays 100.
    EXPECT_EQ(dialog.Find("Row/Ok/Face")->Size(), (Vec2{160, 100}));
}

TEST_F(LayoutTest, AFaultNamesTheLayoutAndTheField) {
    // Each text is paired with a part of the message it must cause. The last one is nesting deep
    // enough to exhaust the stack of a parser that recurses without a limit.
    const std::vector<std::pair<std::string, std::string>> faults{
        {R"({"name": )", "layout Test: "},
        {R"({"children": [{"name": "A", "colour": 1}]})", "layout Test/A.colour is not a key"},
        {R"({"components": {"Imag": {}}})", "Imag is not a registered component"},
        {R"({"components": {"Image": {"type": "Tiled"}}})", "Image.type is not a ImageType"},
        {R"({"components": {"Image": {"sprite": "gone"}}})", "Image.sprite cannot be loaded"},
        {R"({"components": {"Dialog": {"okBtn": "."}}})", "okBtn names an object without a Button"},
        {R"({"components": {"Dialog": {}}})", "Dialog needs \"okBtn\""},
        {R"({"size": [1, "wide"]})", "size[1] must be a number"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { Show(fault.first); }, ThrowsMessage<LayoutError>(HasSubstr(fault.second)));
}

TEST_F(LayoutTest, AClickNeedsAPressAndAReleaseOnTheTopmostUsableButton) {
    SceneObject& screen = Show(R"({"children": [{"name": "Back", "use": "Key"},
        {"name": "Front", "use": "Key", "position": [100, 0], "components": {"CanvasGroup": {}}}]})");
    // Collects the names of the clicked keys in order, so a click that reached both keys would
    // show as two names.
    std::string clicks;
    for (SceneObject& key : screen.Children())
        key.GetComponent<Button>()->onClick.Subscribe([&] { clicks += key.Name() + " "; });
    auto& group = *screen.Find("Front")->GetComponent<CanvasGroup>();
    InputState& input = engine->GetInput();
    // Back spans 440 to 640 across and Front, moved by 100, spans 540 to 740. At 590 the point
    // lies on both, and Front is on top as the later child.
    const Vec2 both = Middle + Vec2{50, 0};

    input.MouseMove(both);
    // Press and release arrive before a single frame has run, and must still make a click.
    input.MouseButton(true);
    input.MouseButton(false);
    RunFrames(2);
    // The exchange empties the log as well, so the checks below start from nothing.
    EXPECT_EQ(std::exchange(clicks, ""), "Front ");

    // Pressed on the keys but released away from them: no click.
    input.FingerDown(0, both);
    input.FingerMove(0, {});
    input.FingerUp(0);
    RunFrames(3);
    // This press is still held when the pause comes, which cancels it.
    input.FingerDown(0, both);
    RunFrames();
    engine->SetInBackground(true);
    engine->SetInBackground(false);
    RunFrames(2);
    // Front can no longer be used but still stops the pointer, so the tap must not fall through to
    // Back.
    group.SetInteractable(false);
    Tap(both);
    EXPECT_EQ(clicks, "");

    group.SetBlocksRaycasts(false);
    Tap(both);
    EXPECT_EQ(clicks, "Back ");
}

TEST_F(LayoutTest, TypingGoesToTheClickedField) {
    auto& field = *Show(R"({"components": {"Image": {"raycastTarget": true}, "InputField": {"text": "é"}}})")
                       .GetComponent<InputField>();
    // No field has been clicked yet, so this text goes nowhere.
    engine->GetInput().Type("lost");
    RunFrames();
    Tap(Middle);
    // The backspace takes away the whole "é", two bytes in UTF-8; the line break ends the typing,
    // so what follows it is dropped.
    engine->GetInput().Type("\b12\nlost");
    RunFrames();
    EXPECT_EQ(field.GetText(), "12");
}

TEST_F(LayoutTest, AnAnimatorPlaysItsClipsOneAfterAnother) {
    SceneObject& logo =
        Show(R"({"children": [{"name": "Gem"}], "components": {"Animator": {"defaultState": "Open", "clips": [
        {"name": "Open", "length": 0.99, "next": "Idle", "tracks": {"Gem": {"scale": [[0, 0], [0.5, 2], [0.9, 1, "OutBack"]]}}},
        {"name": "Idle", "length": 1, "loop": true, "tracks": {".": {"rotation": [[0, 0], [1, 360]]}}}]}}})");
    // The first key already holds before any time has passed.
    EXPECT_EQ(logo.Find("Gem")->LocalScale(), Vec2{});
    // Halfway to the key at 0.5, the scale is halfway from 0 to 2.
    RunSeconds(0.25);
    EXPECT_NEAR(logo.Find("Gem")->LocalScale().x, 1, 0.001);
    // After 2.25 seconds in all, 90 degrees means a quarter turn past a full one: Idle has played
    // for 1.25 and so began at 1, not at 0.99. Carrying the rest of Open's last frame over would
    // give 0.26 of a turn, 93.6 degrees.
    RunSeconds(2);
    EXPECT_EQ(logo.GetComponent<Animator>()->CurrentState(), "Idle");
    EXPECT_NEAR(logo.LocalEulerAngles().z, 90, 0.01);
}

}  // namespace
}  // namespace brightmere::testing
