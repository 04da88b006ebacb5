// Tells the player that a level could not be loaded, and takes them home.
#pragma once

#include "framework/ui/ui_base.h"

namespace brightmere {

class ButtonTouchEffect;

class LevelErrorDialog final : public UIBase {
public:
    /// In place of the load curtain, which would wait for ever.
    static void Open();

    void BindFields(Fields& fields) override;
    void OnStart() override;

private:
    void OnHomeBtnClicked();

    Handle<ButtonTouchEffect> HomeBtn;
};

}  // namespace brightmere
