// One short message, which fades in, stays, and rises as it fades out.
#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace brightmere {

class MessageToast final : public Component {
public:
    /// Showing it again meanwhile starts over, and the earlier `completion` never runs.
    void Show(std::string message, std::function<void()> completion, float staySeconds);
    /// Whether the layout has set every field.
    bool IsComplete() const { return m_Content && m_CanvasGroup && m_MessageText; }

    void BindFields(Fields& fields) override;

private:
    Handle<SceneObject> m_Content;
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<Text> m_MessageText;
    Sequence m_Ani;
};

}  // namespace brightmere
