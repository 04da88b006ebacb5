/*
 * Takes a popup from Show to DoShow and from Close to DoClose, with the closing flag as a gate
 * that is passed once. The opening sequence completes in DoShow and the closing one in DoClose,
 * which destroys the object; without content the same steps follow directly.
 */
#include "framework/ui/ui_base.h"

#include <utility>

#include "engine/scene/fields.h"
#include "framework/ui/ui_manager.h"

namespace brightmere {

namespace {

// Subscribers go after one call, so showing an open popup anew does not reach the earlier ones.
void RaiseOnce(Signal<>& signal) {
    signal.Raise();
    signal.Clear();
}

}  // namespace

void UIBase::BindFields(Fields& fields) {
    fields("ShowType", ShowType);
    fields("CloseType", CloseType);
    fields("UiType", UiType);
    fields("m_CanvasGroup", m_CanvasGroup);
    fields("m_DialogBackground", m_DialogBackground);
    fields("m_Content", m_Content);
}

void UIBase::CloseSelf() {
    UIManager::Instance().CloseUI(this);
}

// On a repeated show, the empty completion takes the place of the one that calls DoShow, so
// finishing the old opening does not report the popup as shown.
void UIBase::Show(std::string path, const UIArgs& args) {
    PanelPath = std::move(path);
    // Some animations end where the content stood, so one that is under way must first get there.
    opening_.OnComplete([] {}).Kill(Finish::Yes);
    GetObject().SetActive(true);
    if (!m_CanvasGroup) {
        m_CanvasGroup = GetObject().GetOrAddComponent<CanvasGroup>();
        m_CanvasGroup->SetInteractable(false);
        m_CanvasGroup->SetBlocksRaycasts(true);
    }
    if (m_DialogBackground) m_DialogBackground->SetClickAction([this] { CloseSelf(); });

    OnShow(args);
    // OnShow may itself have closed the popup, and then no opening may start.
    if (closing_) return;
    if (!m_Content) return DoShow();
    opening_ = Sequence(*this);
    AppendShowAnimation(opening_, ShowType, *m_Content, *m_CanvasGroup);
    opening_.OnComplete([this] { DoShow(); });
}

void UIBase::DoShow() {
    m_CanvasGroup->SetInteractable(true);
    OnShowOver();
    RaiseOnce(OnShowOverEvent);
}

// Gives true to the first caller only, so a second close neither animates nor destroys again.
bool UIBase::BeginClosing() {
    if (std::exchange(closing_, true)) return false;
    // Left to finish, the opening would hand input back to a popup that is on its way out.
    opening_.Kill();
    if (m_CanvasGroup) m_CanvasGroup->SetInteractable(false);
    return true;
}

void UIBase::Close() {
    if (!m_Content || !m_CanvasGroup || CloseType == PanelCloseType::None) return CloseImmediate();
    if (!BeginClosing()) return;
    const Sequence sequence(*this);
    AppendCloseAnimation(sequence, CloseType, *m_Content, *m_CanvasGroup);
    // Tweens that OnClose adds here put off DoClose, which waits for the whole sequence.
    OnClose(sequence);
    sequence.OnComplete([this] { DoClose(); });
}

void UIBase::CloseImmediate() {
    if (!BeginClosing()) return;
    OnClose(std::nullopt);
    DoClose();
}

void UIBase::DoClose() {
    OnCloseOver();
    RaiseOnce(OnCloseOverEvent);
    GetObject().Destroy();
}

}  // namespace brightmere
