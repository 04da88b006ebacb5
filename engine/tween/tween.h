// Values that change over time, and sequences of them. A tween plays by itself from the next tween step
// on; set it up in the statement that makes it. shortcuts.h has the usual moves and fades.
//
// A tween ends silently, without any callback, when its target or its owner ends. A callback may kill or
// start any tween, its own included.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/geometry.h"
#include "engine/base/object.h"
#include "engine/runtime/time.h"
#include "engine/tween/ease.h"

namespace brightmere {

struct TweenState;

enum class LoopType { Restart, Yoyo };
constexpr int LoopForever = -1;

/// Whether a killed tween first jumps to its end and runs its completion callback. The callbacks inside a
/// sequence are skipped either way.
enum class Finish { No, Yes };

/// Refers to a tween without owning it; every call on an empty or ended one does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    /// `OutQuad` unless set; a sequence is linear and leaves easing to its members.
    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Scaled unless set. Inside a sequence, the sequence's clock holds.
    Tween SetClock(Clock clock) const;
    /// What `KillTweens` finds it by. It still ends with the object that it was made for, too.
    Tween SetTarget(const Object& target) const;
    /// One more object that it must not outlive.
    Tween SetOwner(const Object& owner) const;

    /// Once, when its delay has passed.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;
    /// When it is killed, and also after it has completed.
    Tween OnKill(Callback callback) const;

    bool IsActive() const;
    void Kill(Finish finish = Finish::No) const;

    bool operator==(const Tween& other) const { return state_.lock() == other.state_.lock(); }

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> state_;
};

/// Tweens on one timeline. A member belongs to the sequence: `KillTweens` no longer finds it, and it reads
/// its start value only when its turn comes.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& target);

    /// After all that is there.
    Sequence Append(const Tween& member) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback callback) const;
    /// Together with whatever was appended last.
    Sequence Join(const Tween& member) const;
    Sequence Insert(float atSeconds, const Tween& member) const;
    Sequence InsertCallback(float atSeconds, Callback callback) const;
};

/// Calls `begin` once when it starts, then `apply` with the eased progress from 0 to 1. A negative length
/// counts as 0.
Tween TweenProgress(const Object& target, float seconds, std::function<void(float)> apply,
                    Tween::Callback begin = {});

/// From whatever `get` gives when the tween starts, to `to`; for any type that has a `Lerp`.
template <class Value, class Get, class Set>
Tween TweenValue(const Object& target, Get get, Set set, Value to, float seconds) {
    auto from = std::make_shared<Value>();
    return TweenProgress(target, seconds, [=](float t) { set(Lerp(*from, to, t)); }, [=] { *from = get(); });
}

/// A delay of 0 still waits for the next tween step.
Tween DelayedCall(const Object& owner, float seconds, Clock clock, Tween::Callback callback);

/// Takes time only for the tweens of that target.
void KillTweens(const Object& target, Finish finish = Finish::No);

}  // namespace brightmere
