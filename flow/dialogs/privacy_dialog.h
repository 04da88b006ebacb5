// Asks a new player to accept the terms and the privacy policy. Its button is the only way on.
#pragma once

#include <functional>

#include "framework/ui/ui_base.h"

namespace brightmere {

class ButtonTouchEffect;

/// Its one argument is a `std::function<void()>`, run after the acceptance.
class PrivacyDialog final : public UIBase {
public:
    void OnMainButtonClicked();

    void BindFields(Fields& fields) override;
    void OnStart() override;

private:
    void OnShow(const UIArgs& args) override;

    Handle<ButtonTouchEffect> MainButton;
    std::function<void()> callback;
};

}  // namespace brightmere
