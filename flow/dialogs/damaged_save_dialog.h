// Tells a player whose saved progress was found damaged at this start that it could not be read, that it has
// been kept, and that the game starts afresh. It comes at the end of the loading, before the welcome, and
// its button is the only way on.
#pragma once

#include <functional>

#include "framework/ui/ui_base.h"

namespace brightmere {

class ButtonTouchEffect;

/// Its one argument is a `std::function<void()>`, run once the player has read it.
class DamagedSaveDialog final : public UIBase {
public:
    /// Runs `next` at once when the start found no damaged save, or the dialog cannot be shown.
    static void ShowThen(std::function<void()> next);

    void BindFields(Fields& fields) override;
    void OnStart() override;

private:
    void OnShow(const UIArgs& args) override;
    void OnMainButtonClicked();

    Handle<ButtonTouchEffect> MainButton;
    std::function<void()> next_;
};

}  // namespace brightmere
