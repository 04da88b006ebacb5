/*
 * Passes button clicks to the stored action; the switch and the action are checked at each click,
 * so both may be set after OnStart has subscribed.
 */
#include "framework/ui/dialog_background.h"

#include "engine/scene/fields.h"

namespace brightmere {

void DialogBackground::BindFields(Fields& fields) {
    fields("m_CanvasGroup", m_CanvasGroup);
    fields("m_Btn", m_Btn);
    fields("m_ClickBgClose", m_ClickBgClose);
}

void DialogBackground::OnStart() {
    if (m_Btn) m_Btn->onClick.Subscribe(*this, [this] { OnClickBgBtn(); });
}

void DialogBackground::OnClickBgBtn() const {
    if (m_ClickBgClose && m_ClickAction) m_ClickAction();
}

}  // namespace brightmere
