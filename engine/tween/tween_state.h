// The inside of a tween: its settings, and how it is played forward to a moment of its timeline.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace brightmere {

/// A value tween has `apply`, a sequence has `members`, and a delayed call has neither.
struct TweenState {
    struct Member {
        double at = 0;
        std::shared_ptr<TweenState> tween;
    };
    /// The outermost tween, which any callback may kill, and whether members' callbacks are run.
    struct Playback {
        const TweenState& root;
        bool withCallbacks = true;
    };

    bool IsOrphaned() const;
    /// From its creation to its end; infinite when it loops for ever.
    double TotalSeconds() const;
    /// Plays on to `seconds` after its creation, and says whether that is its end.
    bool PlayTo(double seconds, const Playback& playback);

    /// What it was made for, its target and its owner; all the same unless set.
    std::array<ObjectId, 3> lifetimes;
    ObjectId& Target() { return lifetimes[1]; }
    ObjectId& Owner() { return lifetimes[2]; }

    double loopSeconds = 0;
    double delaySeconds = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    Clock clock = Clock::Scaled;

    Tween::Callback begin;
    std::function<void(float)> apply;
    /// By starting time, and equal times in the order they were added.
    std::vector<Member> members;
    double lastAppendedAt = 0;
    Tween::Callback onStart, onUpdate, onComplete, onKill;

    double elapsedSeconds = 0;
    bool begun = false;
    bool started = false;
    bool completed = false;
    bool nested = false;
    bool killed = false;

private:
    void PlayLoop(double seconds, const Playback& playback);
    void Pose(double secondsIntoLoop);
    void Rewind();

    long long loopIndex_ = 0;
};

}  // namespace brightmere
