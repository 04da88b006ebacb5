// One line of text that the player can edit after clicking it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace brightmere {

class Text;

class InputField final : public Component, public PointerHandler {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    /// For the event system.
    void Type(std::string_view keys);
    void SetFocused(bool focused);

    void OnPointerDown(const PointerEvent& event) override;
    void BindFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    Signal<const std::string&> onValueChanged;
    /// When it loses the focus.
    Signal<const std::string&> onEndEdit;

private:
    void Show() const;

    Handle<Text> label_;
    /// Shown while the field is empty and not being edited; optional.
    Handle<SceneObject> placeholder_;
    std::string text_;
    /// Typing stops there; 0 for no limit.
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace brightmere
