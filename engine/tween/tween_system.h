// Owns the playing tweens, steps them once a frame in the order they were made, and finds them by target.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"

namespace brightmere {

class TweenSystem {
public:
    static TweenSystem& Current();

    std::shared_ptr<TweenState> Add(const Object& target);
    void Retarget(const std::shared_ptr<TweenState>& tween, ObjectId target);
    /// The tween goes on as a member of a sequence.
    void HandOver(TweenState& tween);

    void Step(float scaledSeconds, float unscaledSeconds);

    void Kill(TweenState& tween, Finish finish);
    void KillTarget(ObjectId target, Finish finish);
    void DropAll();

private:
    void Complete(TweenState& tween);
    void Retire(TweenState& tween);
    void Unindex(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> playing_;
    std::unordered_map<uint64_t, std::vector<std::shared_ptr<TweenState>>> byTarget_;
};

}  // namespace brightmere
