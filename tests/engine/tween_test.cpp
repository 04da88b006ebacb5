/*
 * Checks tweens and sequences frame by frame. Slide moves one shared object linearly over a whole
 * number of frames, XAfter runs frames and reads the rounded position, and Note appends to a trace
 * that shows which callbacks ran and in which order.
 */
#include "engine/tween/shortcuts.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

constexpr float Frame = 1.0f / 60;

class TweenTest : public EngineTest {
protected:
    Tween Slide(float x, int frames) {
        return TweenAnchoredPosition(object, {x, 0}, static_cast<float>(frames) * Frame)
            .SetEase(Ease::Linear);
    }
    Tween::Callback Note(const std::string& step) {
        return [this, step] { trace += step; };
    }
    int XAfter(int frames) {
        RunFrames(frames);
        return static_cast<int>(std::lround(object.AnchoredPosition().x));
    }

    SceneObject& object = SceneObject::Create("object");
    std::string trace;
};

TEST_F(TweenTest, ASequencePlaysItsMembersInTurnEachFromWhereTheLastEnded) {
    // The joined scale starts with the slide at frame 5 and lasts until 25, so the slide back runs
    // from frame 25 to 35, after the longer of the two. The callback stands at frame 20, whatever
    // was appended.
    Sequence(object)
        .AppendInterval(5 * Frame)
        .Append(Slide(100, 10).OnStart(Note("a")).OnComplete(Note("b")))
        .Join(TweenScale(object, 2, 20 * Frame))
        .Append(Slide(0, 10))
        .InsertCallback(20 * Frame, Note("c"))
        .OnComplete(Note("d"))
        .OnKill(Note("e"));

    EXPECT_EQ(XAfter(4), 0);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(XAfter(6), 50);
    // At frame 30 the way back is half done. It starts from 100, where the first slide ended, not
    // from the 0 at which the object stood when the sequence was built.
    EXPECT_EQ(XAfter(20), 50);
    EXPECT_EQ(trace, "abc");
    EXPECT_EQ(XAfter(5), 0);
    EXPECT_EQ(trace, "abcde");
    EXPECT_EQ(object.LocalScale(), Vec2::All(2));
}

TEST_F(TweenTest, LoopsRestartOrTurnBack) {
    const Tween yoyo = Slide(100, 10).SetLoops(LoopForever, LoopType::Yoyo);
    // Ten frames out and three back give 70. After 22 frames in all the third pass is at 20.
    EXPECT_EQ(XAfter(13), 70);
    EXPECT_EQ(XAfter(9), 20);
    yoyo.Kill(Finish::Yes);

    // The object stands at 20 now. Three frames into the second loop it is at 20 + 0.3 * 100 = 50,
    // so a loop restarts from where the first one began.
    Sequence(object).Append(Slide(120, 10)).AppendCallback(Note("x")).SetLoops(3);
    EXPECT_EQ(XAfter(13), 50);
    EXPECT_EQ(XAfter(60), 120);
    EXPECT_EQ(trace, "xxx");
}

TEST_F(TweenTest, KillingByTargetStopsOrFinishesWithoutInnerCallbacks) {
    const auto start = [&] {
        Sequence(object)
            .AppendInterval(Frame)
            .Append(Slide(100, 10).OnComplete(Note("inner ")))
            .OnComplete(Note("complete "))
            .OnKill(Note("kill "));
    };
    start();
    RunFrames(6);
    KillTweens(object);
    // One frame of waiting and five of sliding give 50, and the plain kill leaves the object
    // there.
    EXPECT_EQ(XAfter(10), 50);

    start();
    KillTweens(object, Finish::Yes);
    EXPECT_EQ(XAfter(0), 100);
    // The first kill notes only its own callback. The finishing one completes the sequence first,
    // but the slide inside jumps to its end without its callback.
    EXPECT_EQ(trace, "kill complete kill ");
}

TEST_F(TweenTest, ACallbackMayKillItsOwnTweenAndStartAnother) {
    Sequence(object)
        .AppendCallback([&] {
            // Finishing the sequence from within its own callback puts the object at 100 at once,
            // so the new slide starts from there. It does not move yet in this frame.
            KillTweens(object, Finish::Yes);
            // The slide kills itself while completing, and must still note its end just once.
            Slide(-100, 10).OnComplete([&] { KillTweens(object, Finish::Yes); }).OnKill(Note("second"));
        })
        .Append(Slide(100, 10))
        .OnComplete(Note("first "));
    EXPECT_EQ(XAfter(1), 100);
    EXPECT_EQ(XAfter(10), -100);
    EXPECT_EQ(trace, "first second");
}

TEST_F(TweenTest, TweensEndSilentlyWithTheirOwnerAndOnlyScaledOnesFollowTheTimeScale) {
    Scope level;
    Slide(100, 10).SetOwner(level).OnKill(Note("late"));
    RunFrames(5);
    // Ending the owner stops the slide halfway and skips its kill callback, as "late" is missing
    // from the trace below. The scope can be used again afterwards.
    level.Reset();
    EXPECT_EQ(XAfter(10), 50);

    Time::SetTimeScale(0);
    DelayedCall(level, Frame, Clock::Scaled, Note("scaled"));
    DelayedCall(level, Frame, Clock::Unscaled, Note("unscaled"));
    RunFrames(5);
    EXPECT_EQ(trace, "unscaled");
}

TEST_F(TweenTest, OverlappingPunchesEndAtTheRestScale) {
    TweenPunchScale(object, Vec2::All(0.1f), 0.28f, 8, 0.55f);
    RunFrames(3);
    EXPECT_GT(object.LocalScale().x, 1.05f);
    // The second punch begins while the object is still enlarged, and must not take that scale for
    // the one to return to.
    TweenPunchScale(object, Vec2::All(0.1f), 0.28f, 8, 0.55f);
    RunSeconds(1);
    EXPECT_NEAR(object.LocalScale().x, 1, 1e-5);
}

}  // namespace
}  // namespace brightmere::testing
