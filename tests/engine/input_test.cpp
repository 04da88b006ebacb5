// What a pause does to the pointers: it lets go of whatever it finds held, without a click, and holds back
// nothing that comes after it.
#include "engine/input/input.h"

#include <fmt/core.h>

#include "engine/input/pointer.h"
#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

/// Notes each event as the pointer's id and what happened.
struct PointerLog final : Component, PointerHandler {
    void OnPointerDown(const PointerEvent& event) override { Note(event, "down"); }
    // A cancelled release is logged under another word, so a pointer let go by a pause cannot pass
    // for one lifted by the player.
    void OnPointerUp(const PointerEvent& event) override { Note(event, event.cancelled ? "cancel" : "up"); }
    void OnPointerClick(const PointerEvent& event) override { Note(event, "click"); }

    void Note(const PointerEvent& event, std::string_view what) {
        seen.push_back(fmt::format("{} {}", event.pointerId, what));
    }

    std::vector<std::string> seen;
};

enum class Pointer { None, Finger, Mouse };
enum class Pause { Background, Cover };

constexpr int HeldFinger = 0;
// These ids come first in the log: a tap of this finger reads "1 down", "1 up", "1 click". The
// mouse's events carry the id -1.
constexpr int TappingFinger = 1;

class InputTest : public EngineTest {
public:
    // The image is what a pointer can hit on the pad, which has no other graphic. The mouse is
    // already over it before any test presses, since `MouseButton` takes no position.
    InputTest() {
        pad.AddComponent<Image>().SetRaycastTarget(true);
        input.MouseMove(middle);
        RunFrames();
    }

    void Hold(Pointer pointer) {
        if (pointer == Pointer::Finger) input.FingerDown(HeldFinger, middle);
        if (pointer == Pointer::Mouse) input.MouseButton(true);
        RunFrames();
    }

    // No frame runs between going and coming back, so what was held has to be let go on the
    // strength of these calls alone, not of a frame spent paused.
    void PauseAndResume(Pause pause) {
        if (pause == Pause::Background) {
            engine->SetInBackground(true);
            engine->SetInBackground(false);
        } else {
            Application::SetCover(&cover);
            Application::SetCover(nullptr);
        }
    }

    /// In two frames, as quick as a click can be.
    void Click(Pointer pointer) {
        // Press and release each get a frame of their own, so the log shows the order in which
        // they are handled.
        if (pointer == Pointer::Finger) input.FingerDown(TappingFinger, middle);
        if (pointer == Pointer::Mouse) input.MouseButton(true);
        RunFrames();
        if (pointer == Pointer::Finger) input.FingerUp(TappingFinger);
        if (pointer == Pointer::Mouse) input.MouseButton(false);
        RunFrames();
    }

    InputState& input = engine->GetInput();
    const Vec2 middle = Screen::Size() / 2;
    // `pointers` is made from `pad`, so the pad has to stay declared above it. All of these
    // members are ready before the constructor's body uses them.
    SceneObject& pad = SceneObject::Create("Pad", &MakeCanvas());
    SceneObject& cover = SceneObject::Create("Cover");
    PointerLog& pointers = pad.AddComponent<PointerLog>();
};

TEST_F(InputTest, APauseLetsGoOfWhatIsHeldAndTheFirstClickAfterItCountsAtOnce) {
    // `seen` is compared in order, and starts after the hold. With the mouse held, its cancel is
    // expected after the new finger's "1 down", but still before "1 up". That row never releases
    // the mouse, and the next one expects "-1 down" all the same: the pause has to end the press
    // for good.
    const struct {
        const char* what;
        Pointer held;
        Pause pause;
        Pointer clicking;
        std::vector<std::string> seen;
    } cases[]{
        {"a tap", Pointer::None, Pause::Background, Pointer::Finger, {"1 down", "1 up", "1 click"}},
        {"a click", Pointer::None, Pause::Background, Pointer::Mouse, {"-1 down", "-1 up", "-1 click"}},
        {"a tap beside a held finger",
         Pointer::Finger,
         Pause::Background,
         Pointer::Finger,
         {"0 cancel", "1 down", "1 up", "1 click"}},
        {"a tap with the mouse held",
         Pointer::Mouse,
         Pause::Background,
         Pointer::Finger,
         {"1 down", "-1 cancel", "1 up", "1 click"}},
        {"a click beside a held finger, after a cover",
         Pointer::Finger,
         Pause::Cover,
         Pointer::Mouse,
         {"0 cancel", "-1 down", "-1 up", "-1 click"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        Hold(each.held);
        // Drops the "down" of the held pointer, so that the expected lists begin with the pause.
        pointers.seen.clear();
        PauseAndResume(each.pause);
        Click(each.clicking);
        EXPECT_THAT(pointers.seen, ElementsAreArray(each.seen));
        // The lifted finger's own release finds it gone.
        input.FingerUp(HeldFinger);
        RunFrames(2);
    }
}

}  // namespace
}  // namespace brightmere::testing
