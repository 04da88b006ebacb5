// Plays keyframe clips on the objects below it. Each clip is a state of the same name; docs/layouts.md
// describes how a layout writes them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace brightmere {

struct AnimationClip;

/// Starts over in its default state, if it has one, whenever it is enabled.
class Animator final : public Component {
public:
    /// Shows the clip's pose at once. An unknown name is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    void Restart();

    /// The state of that name is entered at the next step, unless the trigger is reset before.
    void SetTrigger(std::string_view state) { trigger_ = state; }
    void ResetTrigger(std::string_view state);
    /// One step by hand.
    void Advance(float seconds);

    /// Empty when nothing has been played.
    std::string_view CurrentState() const;
    std::optional<float> ClipLength(std::string_view state) const;

    void BindFields(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    const AnimationClip* FindClip(std::string_view state) const;

    /// Shared by every copy of a template.
    std::vector<std::shared_ptr<const AnimationClip>> clips_;
    std::string defaultState_;
    bool unscaledTime_ = false;

    const AnimationClip* current_ = nullptr;
    float time_ = 0;
    std::string trigger_;
};

}  // namespace brightmere
