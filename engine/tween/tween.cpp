/*
 * Implements the handles through which tweens are made, set up and killed. A handle holds only a
 * weak pointer, so a setter locks it, writes to the state and hands back a handle for chaining,
 * and does nothing once the state has gone. Sequences place other tweens on a timeline held in
 * their own state. Playing is left to the `TweenSystem`, where each new tween is registered.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_state.h"
#include "engine/tween/tween_system.h"

namespace brightmere {
namespace {

// `type_identity_t` keeps `value` out of deduction, so the field alone sets the type and a float
// can be passed for a double such as `delaySeconds`.
template <class Value>
Tween With(const std::weak_ptr<TweenState>& state, Value TweenState::* setting,
           std::type_identity_t<Value> value) {
    if (const auto tween = state.lock()) (*tween).*setting = std::move(value);
    return Tween(state);
}

// A sequence's callback is a delayed call of no length, made for the same object as the sequence.
// If either has ended the result is an empty tween, which `Insert` passes over.
Tween Call(const std::weak_ptr<TweenState>& sequence, Tween::Callback callback) {
    const auto state = sequence.lock();
    const Object* owner = state ? Object::Find(state->lifetimes[0]) : nullptr;
    return owner ? DelayedCall(*owner, 0, Clock::Scaled, std::move(callback)) : Tween();
}

}  // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const {
    With(state_, &TweenState::overshoot, overshoot);
    return With(state_, &TweenState::ease, ease);
}

Tween Tween::SetDelay(float seconds) const {
    return With(state_, &TweenState::delaySeconds, std::max(seconds, 0.0f));
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    assert(loops > 0 || loops == LoopForever);
    With(state_, &TweenState::loopType, type);
    return With(state_, &TweenState::loops, loops);
}

Tween Tween::SetClock(Clock clock) const {
    return With(state_, &TweenState::clock, clock);
}

Tween Tween::SetTarget(const Object& target) const {
    // The system files tweens by target, so it must make the change; an ended tween must not be
    // filed again.
    if (IsActive()) TweenSystem::Current().Retarget(state_.lock(), target.Id());
    return *this;
}

Tween Tween::SetOwner(const Object& owner) const {
    if (const auto tween = state_.lock()) tween->Owner() = owner.Id();
    return *this;
}

Tween Tween::OnStart(Callback callback) const {
    return With(state_, &TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(Callback callback) const {
    return With(state_, &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(Callback callback) const {
    return With(state_, &TweenState::onComplete, std::move(callback));
}

Tween Tween::OnKill(Callback callback) const {
    return With(state_, &TweenState::onKill, std::move(callback));
}

bool Tween::IsActive() const {
    const auto tween = state_.lock();
    return tween && !tween->killed && !tween->IsOrphaned();
}

void Tween::Kill(Finish finish) const {
    if (const auto tween = state_.lock()) TweenSystem::Current().Kill(*tween, finish);
}

Sequence::Sequence(const Object& target) : Tween(TweenSystem::Current().Add(target)) {}

Sequence Sequence::Append(const Tween& member) const {
    // The empty interval moves `lastAppendedAt` to the end, where `Join` then inserts. On a
    // 2-second sequence a 1-second member starts at 2 and makes it 3 long; joining one of 1.5
    // seconds also starts at 2 and makes it 3.5.
    AppendInterval(0);
    return Join(member);
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto sequence = state_.lock()) {
        sequence->lastAppendedAt = sequence->loopSeconds;
        sequence->loopSeconds += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback callback) const {
    return Append(Call(state_, std::move(callback)));
}

Sequence Sequence::Join(const Tween& member) const {
    const auto sequence = state_.lock();
    return sequence ? Insert(static_cast<float>(sequence->lastAppendedAt), member) : *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& member) const {
    const auto sequence = state_.lock();
    const auto tween = member.state_.lock();
    if (!sequence || !tween || tween->killed) return *this;
    // An endless member would make the sequence's length infinite.
    assert(!tween->nested && tween->loops != LoopForever);

    TweenSystem::Current().HandOver(*tween);
    const double at = std::max(atSeconds, 0.0f);
    sequence->members.insert(std::ranges::upper_bound(sequence->members, at, {}, &TweenState::Member::at),
                             {at, tween});
    // The member's delay and loops count: placed at 1 with a 0.5-second delay and two 1-second
    // loops, it ends at 3.5. The length is taken now, so settings that change it belong before the
    // insertion.
    sequence->loopSeconds = std::max(sequence->loopSeconds, at + tween->TotalSeconds());
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Callback callback) const {
    return Insert(atSeconds, Call(state_, std::move(callback)));
}

Tween TweenProgress(const Object& target, float seconds, std::function<void(float)> apply,
                    Tween::Callback begin) {
    const auto tween = TweenSystem::Current().Add(target);
    tween->loopSeconds = std::max(seconds, 0.0f);
    tween->apply = std::move(apply);
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween DelayedCall(const Object& owner, float seconds, Clock clock, Tween::Callback callback) {
    return TweenProgress(owner, seconds, {}).SetClock(clock).OnComplete(std::move(callback));
}

void KillTweens(const Object& target, Finish finish) {
    TweenSystem::Current().KillTarget(target.Id(), finish);
}

}  // namespace brightmere
