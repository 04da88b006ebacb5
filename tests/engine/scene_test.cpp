/*
 * Checks the scene tree: the order of component hooks, delayed destruction, the cover that pauses
 * the rest, rectangle layout, and the bookkeeping of parents and siblings. Recorder components
 * append their hooks to one global list, which the fixture empties before each test. Changes to
 * the tree are made directly, while updates and destruction need frames to run, so the tests
 * alternate between the two. The layout tests work on a canvas of 1080 by 1920 with its centre at
 * (540, 960).
 */
#include "engine/scene/scene.h"

#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"
#include "engine/tasks/waits.h"
#include "engine/tween/tween.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

std::vector<std::string> hooks;

class Recorder : public Component {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // The object's name is put before the hook with nothing between, so a name like "game " brings
    // its own space and an empty name leaves the bare hook.
    void Note(const std::string& hook) const { hooks.push_back(GetObject().Name() + hook); }
};

// The tolerance absorbs float rounding; the casts let whole numbers and fractions be passed alike.
MATCHER_P2(IsAt, x, y, "") {
    return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 0.01f;
}

/// Each test starts with no hooks noted, also when the tests share a process.
class SceneTest : public EngineTest {
public:
    SceneTest() { hooks.clear(); }
};

TEST_F(SceneTest, HooksFollowActivationAndDestructionWaitsForTheEndOfTheFrame) {
    SceneObject& parent = SceneObject::Create("");
    // Deactivated before the component is added, so even its create hook has to wait for the
    // activation.
    parent.SetActive(false);
    const Handle<Recorder> recorder = SceneObject::Create("", &parent).AddComponent<Recorder>();
    RunFrames();
    EXPECT_THAT(hooks, IsEmpty());

    parent.SetActive(true);
    RunFrames();
    recorder->SetEnabled(false);
    RunFrames();
    recorder->SetEnabled(true);
    parent.Destroy();
    // Destroy only marks the object. The recorder still gets its update and late update in the
    // coming frame, and then disable and destroy.
    EXPECT_TRUE(recorder);
    RunFrames();

    // Start comes once: enabling the component again brings enable and update, but no second
    // start.
    EXPECT_THAT(hooks, ElementsAre("create", "enable", "start", "update", "late", "disable", "enable",
                                   "update", "late", "disable", "destroy"));
    // A new recorder may now occupy the old one's place, and the old handle must not mistake it
    // for its own.
    SceneObject::Create("takes the freed slot").AddComponent<Recorder>();
    EXPECT_FALSE(recorder);
}

TEST_F(SceneTest, ADestructionHookCanRescueWhatItBorrowed) {
    struct Borrower : Component {
        // Moving the board to the root takes it out of the panel's subtree while that is being
        // destroyed. It works only if the hook runs before the children are destroyed.
        void OnDestroy() override { borrowed->SetParent(nullptr, Keep::Local); }
        Handle<SceneObject> borrowed;
    };
    SceneObject& panel = SceneObject::Create("panel");
    const Handle<SceneObject> board = SceneObject::Create("", &panel);
    board->AddComponent<Recorder>();
    panel.AddComponent<Borrower>().borrowed = board;

    panel.Destroy();
    RunFrames();

    EXPECT_TRUE(board);
    EXPECT_THAT(hooks, Not(Contains("destroy")));
}

TEST_F(SceneTest, ACoverFreezesEverythingButItself) {
    SceneObject::Create("game ").AddComponent<Recorder>();
    RunFrames();
    bool called = false;
    const Scope owner;
    DelayedCall(owner, 0.1f, Clock::Unscaled, [&] { called = true; });
    SceneObject& cover = SceneObject::Create("cover ");
    // Emptied before the cover is set, so that the pause it causes is kept in the list.
    hooks.clear();

    Application::SetCover(&cover);
    cover.AddComponent<Recorder>();
    // Ten times the delay passes, and even a call on the unscaled clock must not come due.
    RunSeconds(1);
    EXPECT_FALSE(called);
    EXPECT_THAT(hooks, AllOf(Contains("game pause"), Contains("cover update"), Not(Contains("game update"))));

    cover.Destroy();
    // The cover goes at the end of a frame, and only then can the 0.1 seconds of the call run on,
    // so 0.2 leaves room for both.
    RunSeconds(0.2);
    EXPECT_TRUE(called);
    EXPECT_THAT(hooks, Contains("game resume").Times(1));
}

TEST_F(SceneTest, RectanglesFollowAnchorsPivotsAndMirrors) {
    SceneObject& bar = SceneObject::Create("bar", &MakeCanvas());
    bar.SetPivot({0, 1});
    bar.SetAnchors({0, 1}, {1, 1});
    // Anchored along the top edge, the offsets give x from 40 to 1040 and y from 1720 to 1920.
    bar.SetOffsets({40, -200}, {-40, 0});
    SceneObject& icon = SceneObject::Create("icon", &bar);
    icon.SetAnchors({1, 0.5f}, {1, 0.5f});
    // The anchor is the middle of the bar's right side, (1040, 1820), and the icon sits 100 to its
    // left.
    icon.SetAnchoredPosition({-100, 0});
    EXPECT_THAT(bar.Size(), IsAt(1000, 200));
    EXPECT_THAT(icon.ScreenCenter(), IsAt(940, 1820));

    // Half a turn about the x axis mirrors the bar vertically about its pivot at (40, 1920). The
    // icon was at (900, -100) from there; halved and mirrored that is (450, 50), so (490, 1970).
    bar.SetLocalEulerAngles({180, 0, 0});
    bar.SetLocalScale(0.5f);
    EXPECT_THAT(icon.ScreenCenter(), IsAt(490, 1970));
    // The bar's scale shrinks the icon's hit area too: 20 units from the centre is inside, 30 is
    // not.
    EXPECT_TRUE(icon.ContainsScreenPoint({510, 1990}));
    EXPECT_FALSE(icon.ContainsScreenPoint({520, 1990}));
}

TEST_F(SceneTest, ChangingParentsKeepsEitherTheWorldOrTheLocalPlacement) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& zoomed = SceneObject::Create("zoomed", &canvas);
    zoomed.SetPlacement({.anchoredPosition = {100, 0}, .scale = {2, 2}});
    SceneObject& jewel = SceneObject::Create("jewel", &canvas);
    jewel.SetAnchoredPosition({300, 40});

    // The jewel stays at (840, 1000). Seen from the zoomed parent at (640, 960) that is (200, 40),
    // halved to (100, 20) by its scale of 2, and the jewel's own scale becomes 0.5.
    jewel.SetParent(&zoomed, Keep::World);
    EXPECT_THAT(jewel.ScreenCenter(), IsAt(840, 1000));
    EXPECT_THAT(jewel.LocalScale(), IsAt(0.5, 0.5));

    // The local (100, 20) is now taken from the canvas centre, which gives (640, 980).
    jewel.SetParent(&canvas, Keep::Local);
    EXPECT_THAT(jewel.ScreenCenter(), IsAt(640, 980));
}

TEST_F(SceneTest, ActiveChildrenAreCountedThroughEveryChangeOfTheTree) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& other = SceneObject::Create("other");
    SceneObject& shown = SceneObject::Create("shown", &parent);
    SceneObject& hidden = SceneObject::Create("hidden", &parent);
    hidden.SetActive(false);
    // Hiding a hidden child again must not lower the count a second time.
    hidden.SetActive(false);
    EXPECT_EQ(parent.ActiveChildCount(), 1);

    const SceneObject& copy = parent.Clone(&other);
    EXPECT_EQ(copy.ActiveChildCount(), 1);
    // The clone itself is the one active child here; its own children count for it alone.
    EXPECT_EQ(other.ActiveChildCount(), 1);

    shown.SetParent(&other, Keep::Local);
    hidden.SetParent(&other, Keep::Local);
    EXPECT_EQ(parent.ActiveChildCount(), 0);
    // The clone and the shown child count, the hidden one does not. Showing it makes three, and
    // destroying the other leaves two.
    EXPECT_EQ(other.ActiveChildCount(), 2);
    hidden.SetActive(true);
    shown.Destroy();
    RunFrames();
    EXPECT_EQ(other.ActiveChildCount(), 2);
}

// A hidden child is left dirty, and marking its parent again skips it; a shown one must still follow.
TEST_F(SceneTest, ChildrenFollowAParentThatMovesAgainAfterTheyWereRead) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& jewel = SceneObject::Create("jewel", &canvas);
    SceneObject& effect = SceneObject::Create("effect", &jewel);
    effect.SetActive(false);
    for (const float x : {100.0f, 200.0f, 300.0f}) {
        jewel.SetAnchoredPosition({x, 0});
        // Reading the centre brings the jewel up to date, so the next move has to mark it anew,
        // with the hidden effect still marked below it.
        EXPECT_THAT(jewel.ScreenCenter(), IsAt(540 + x, 960));
    }
    effect.SetActive(true);
    SceneObject& added = SceneObject::Create("added", &jewel);
    for (const float x : {400.0f, 500.0f}) {
        jewel.SetAnchoredPosition({x, 0});
        EXPECT_THAT(effect.ScreenCenter(), IsAt(540 + x, 960));
        EXPECT_THAT(added.ScreenCenter(), IsAt(540 + x, 960));
    }
}

TEST_F(SceneTest, SiblingIndicesMoveBothWaysAndAreClamped) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& moved = SceneObject::Create("moved", &parent);
    for (int i = 0; i < 3; ++i) SceneObject::Create("other", &parent);
    // Four children give indices 0 to 3, so 99 ends at 3 and -5 at 0.
    for (const auto& [wanted, reached] : {std::pair{2, 2}, {1, 1}, {99, 3}, {-5, 0}}) {
        moved.SetSiblingIndex(wanted);
        EXPECT_EQ(moved.SiblingIndex(), reached);
    }
}

}  // namespace
}  // namespace brightmere::testing
