// The base of every popup: a component on its layout's root that opens and closes it.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/dialog_background.h"
#include "framework/ui/panel_animation.h"
#include "framework/ui/ui_data.h"

namespace brightmere {

/// What a popup is opened with. Pass a text as `std::string` and an object as a `Handle`.
using UIArgs = std::vector<std::any>;

/// The argument at `index`, if there is one and it is exactly a `T`.
template <class T>
std::optional<T> ArgAt(const UIArgs& args, size_t index) {
    const T* value = index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

class UIBase : public Component {
public:
    /// Does nothing once the popup is closing.
    void CloseSelf();

    void BindFields(Fields& fields) override;

    PanelShowType ShowType = PanelShowType::None;
    PanelCloseType CloseType = PanelCloseType::None;
    UIType UiType = UIType::Dialog;
    /// What the manager opened it as.
    std::string PanelPath;
    /// Each is raised after the hook of that name, and then loses its subscribers.
    Signal<> OnShowOverEvent;
    Signal<> OnCloseOverEvent;

protected:
    /// Before the opening animation; again whenever the open popup is shown anew.
    virtual void OnShow(const UIArgs& /*args*/) {}
    /// Before the closing animation, to which it may add; there is none when the popup closes at once.
    virtual void OnClose(std::optional<Sequence> /*sequence*/) {}
    /// Not called when closing cuts the opening short.
    virtual void OnShowOver() {}
    /// The object is destroyed next.
    virtual void OnCloseOver() {}

    /// Found or added at the first show, unless the layout names one.
    Handle<CanvasGroup> m_CanvasGroup;
    Handle<DialogBackground> m_DialogBackground;
    /// What the animations move; without it the popup opens and closes at once.
    Handle<SceneObject> m_Content;

private:
    friend class UIManager;

    void Show(std::string path, const UIArgs& args);
    void Close();
    void CloseImmediate();
    bool BeginClosing();
    void DoShow();
    void DoClose();

    Sequence opening_;
    bool closing_ = false;
};

}  // namespace brightmere
