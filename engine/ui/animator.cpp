/*
 * Steps one clip at a time: Play picks the clip and poses the objects, and OnUpdate feeds Advance,
 * which moves the time on and poses them again. Triggers wait in a single slot until the next
 * Advance, so a later one replaces an earlier one.
 */
#include "engine/ui/animator.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/runtime/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/animation_clip.h"

namespace brightmere {

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimationClip* clip = FindClip(state);
    if (!clip)
        return Console::LogWarning(
            fmt::format("The animator of {} has no state {}.", GetObject().Name(), state));
    current_ = clip;
    // A clip of 2 seconds played at 0.5 starts at second 1.
    time_ = clip->length * normalizedTime;
    clip->Pose(GetObject(), time_);
}

void Animator::Restart() {
    if (current_) Play(current_->name);
}

void Animator::ResetTrigger(std::string_view state) {
    if (trigger_ == state) trigger_.clear();
}

void Animator::Advance(float seconds) {
    // The slot is emptied before playing, so a trigger with an unknown name is spent too. The new
    // clip then moves on by this same step.
    if (!trigger_.empty()) Play(std::exchange(trigger_, {}));
    // Once it is over a clip lets go of its objects, so that tweens may move them.
    if (!current_ || (!current_->loop && time_ >= current_->length)) return;

    // A loop of 1 second at 0.9, stepped by 0.3, goes on at 0.2. Otherwise the time may overshoot,
    // so the pose below is held at the end.
    time_ = current_->loop ? std::fmod(time_ + seconds, current_->length) : time_ + seconds;
    current_->Pose(GetObject(), std::min(time_, current_->length));
    // The next clip starts at its beginning; any overshoot is dropped.
    if (time_ >= current_->length && !current_->next.empty()) Play(current_->next);
}

std::string_view Animator::CurrentState() const {
    return current_ ? current_->name : std::string_view();
}

std::optional<float> Animator::ClipLength(std::string_view state) const {
    const AnimationClip* clip = FindClip(state);
    return clip ? std::optional(clip->length) : std::nullopt;
}

void Animator::BindFields(Fields& fields) {
    fields("clips", clips_);
    fields("defaultState", defaultState_);
    fields("unscaledTime", unscaledTime_);
}

void Animator::OnEnable() {
    if (!defaultState_.empty()) Play(defaultState_);
}

void Animator::OnUpdate() {
    Advance(unscaledTime_ ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

const AnimationClip* Animator::FindClip(std::string_view state) const {
    const auto found = std::ranges::find(clips_, state, &AnimationClip::name);
    return found == clips_.end() ? nullptr : found->get();
}

}  // namespace brightmere
