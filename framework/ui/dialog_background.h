// The full-screen button behind a dialog, which may close it.
#pragma once

#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace brightmere {

class DialogBackground final : public Component {
public:
    void SetClickAction(std::function<void()> action) { m_ClickAction = std::move(action); }
    /// Whether a click runs the action.
    void SetEnable(bool clickBgClose) { m_ClickBgClose = clickBgClose; }
    CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup.Get(); }

    void BindFields(Fields& fields) override;
    void OnStart() override;

private:
    void OnClickBgBtn() const;

    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Button> m_Btn;
    bool m_ClickBgClose = false;
    std::function<void()> m_ClickAction;
};

}  // namespace brightmere
