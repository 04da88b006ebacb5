#include "flow/dialogs/rate_star.h"

#include "engine/input/input.h"
#include "engine/scene/fields.h"

namespace brightmere {

void RateStar::BindFields(Fields& fields) {
    fields.Required("m_ShowObj", m_ShowObj);
}

void RateStar::Init(int index, std::function<void(int)> enterAction) {
    m_Index = index;
    m_EnterAction = std::move(enterAction);
}

void RateStar::UpdateUI(bool lit) const {
    m_ShowObj->SetActive(lit);
}

void RateStar::OnPointerEnter(const PointerEvent& event) {
    // A mouse crosses other stars on its way to the submit button, which must not change the rating.
    if (event.pointerId != MousePointerId || Input::GetMouse().held) Choose();
}

void RateStar::OnPointerDown(const PointerEvent& /*event*/) {
    Choose();
}

void RateStar::Choose() const {
    if (m_Index > 0 && m_EnterAction) m_EnterAction(m_Index);
}

}  // namespace brightmere
