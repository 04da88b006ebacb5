// What every button of the game feels like: it shrinks when pressed, pops when released, clicks, and
// ignores further taps for a moment.
#pragma once

#include <functional>
#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"

namespace brightmere {

/// Works with the `Button` on its object, and adds one when there is none.
class ButtonTouchEffect final : public Component, public PointerHandler {
public:
    /// Replaces an earlier callback. With `isDelayInvoke` it runs once the pop has been seen.
    void AddListener(std::function<void()> callback, bool isDelayInvoke = false,
                     std::string_view soundName = {});
    /// With `stopAnimation` the button also jumps to its rest scale.
    void SetEnable(bool state, bool stopAnimation = false);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void BindFields(Fields& fields) override;
    void OnCreate() override { Init(); }
    void OnEnable() override { SetEnable(m_IsCanTouch, true); }

private:
    void Init();
    Sequence RestartAnimation();
    Task<> Click();

    float m_DownScale = 0.96f;
    float m_UpScale = 1.1f;
    Handle<Button> m_Btn;
    /// The scale at rest.
    float m_LocalScale = 1;
    bool m_IsDelayInvoke = false;
    bool m_IsCanTouch = true;
    std::function<void()> m_Callback;
    Sequence m_Ani;
};

}  // namespace brightmere
