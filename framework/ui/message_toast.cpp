/*
 * Rebuilds one tween sequence at every Show, so the same toast can be used again.
 */
#include "framework/ui/message_toast.h"

#include "engine/scene/fields.h"
#include "engine/tween/shortcuts.h"

namespace brightmere {

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr Vec2 RisenPosition{0, 160};

}  // namespace

void MessageToast::BindFields(Fields& fields) {
    fields.Required("m_Content", m_Content);
    fields.Required("m_CanvasGroup", m_CanvasGroup);
    fields.Required("m_MessageText", m_MessageText);
}

void MessageToast::Show(std::string message, std::function<void()> completion, float staySeconds) {
    m_MessageText->SetText(std::move(message));
    // A finished run leaves the content risen and transparent, so both are reset first.
    m_Content->SetAnchoredPosition({});
    m_CanvasGroup->SetAlpha(0);
    m_CanvasGroup->SetBlocksRaycasts(false);

    // Without the Kill, an unfinished run would go on driving the same alpha and position.
    m_Ani.Kill();
    // With a stay of 2 seconds it lasts 0.3 + 2 + 0.3 = 2.6 seconds, as the rise and the fade-out
    // share the last 0.3.
    m_Ani = Sequence(*this)
                .Append(TweenAlpha(*m_CanvasGroup, 1, FadeSeconds))
                .AppendInterval(staySeconds)
                .Append(TweenAnchoredPosition(*m_Content, RisenPosition, FadeSeconds))
                .Join(TweenAlpha(*m_CanvasGroup, 0, FadeSeconds));
    if (completion) m_Ani.OnComplete(std::move(completion));
}

}  // namespace brightmere
