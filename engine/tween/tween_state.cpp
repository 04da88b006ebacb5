#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <utility>

namespace brightmere {
namespace {

/// Frame times are floats: without it, ten frames could fall just short of ten sixtieths of a second.
constexpr double ToleranceSeconds = 1e-5;

}  // namespace

bool TweenState::IsOrphaned() const {
    // Mostly all three are one object, which need not be looked up three times for each of a board's
    // thousands of tweens in every frame.
    for (size_t i = 0; i < lifetimes.size(); ++i) {
        const bool seen = i > 0 && lifetimes[i] == lifetimes[i - 1];
        if (!seen && !Object::Find(lifetimes[i])) return true;
    }
    return false;
}

double TweenState::TotalSeconds() const {
    return loops == LoopForever ? std::numeric_limits<double>::infinity()
                                : delaySeconds + loopSeconds * loops;
}

bool TweenState::PlayTo(double seconds, const Playback& playback) {
    if (seconds < delaySeconds - ToleranceSeconds) return false;
    const auto interrupted = [&] { return playback.root.killed || IsOrphaned(); };
    const auto call = [&](const Tween::Callback& callback) {
        if (callback && playback.withCallbacks && !interrupted()) callback();
    };

    if (!std::exchange(started, true)) call(onStart);
    if (interrupted()) return false;
    if (!std::exchange(begun, true) && begin) begin();

    const bool ends = seconds >= TotalSeconds() - ToleranceSeconds;
    const double played = std::max(seconds - delaySeconds, 0.0);
    const long long loop = ends              ? loops - 1
                           : loopSeconds > 0 ? std::llround(std::floor(played / loopSeconds))
                                             : 0;
    if (loop > loopIndex_) {
        // A frame that skips whole loops runs the callbacks of one of them only.
        PlayLoop(loopSeconds, playback);
        if (interrupted()) return false;
        loopIndex_ = loop;
        if (loopType == LoopType::Restart || loop % 2 == 0) Rewind();
    }
    PlayLoop(ends ? loopSeconds : played - static_cast<double>(loop) * loopSeconds, playback);
    call(onUpdate);
    return ends && !interrupted();
}

void TweenState::PlayLoop(double seconds, const Playback& playback) {
    if (loopType == LoopType::Yoyo && loopIndex_ % 2 == 1) return Pose(loopSeconds - seconds);
    if (apply) return Pose(seconds);

    // By index and by copy, because a callback may add members.
    for (size_t i = 0; i < members.size() && !playback.root.killed && !playback.root.IsOrphaned(); ++i) {
        if (members[i].at > seconds + ToleranceSeconds) break;
        if (members[i].tween->completed) continue;
        const auto [at, member] = members[i];
        if (!member->PlayTo(seconds - at, playback) || std::exchange(member->completed, true)) continue;
        if (member->onComplete && playback.withCallbacks) member->onComplete();
    }
}

void TweenState::Pose(double secondsIntoLoop) {
    if (!begun || IsOrphaned()) return;
    if (apply)
        apply(Evaluate(ease, loopSeconds > 0 ? static_cast<float>(secondsIntoLoop / loopSeconds) : 1,
                       overshoot));
    // Those still to come first and backwards, so that of two on one value the earlier has the last word.
    for (const auto& [at, member] : members | std::views::reverse) {
        if (at + member->delaySeconds >= secondsIntoLoop) member->Pose(0);
    }
    for (const auto& [at, member] : members) {
        const double seconds = secondsIntoLoop - at - member->delaySeconds;
        if (seconds > 0) member->Pose(std::min(seconds, member->loopSeconds));
    }
}

void TweenState::Rewind() {
    Pose(0);
    for (const auto& [at, member] : members | std::views::reverse) {
        member->completed = false;
        member->loopIndex_ = 0;
        member->Rewind();
    }
}

}  // namespace brightmere
