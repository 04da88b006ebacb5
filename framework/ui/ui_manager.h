// Owns the canvas that lies over the screens, and the popups and toasts on it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layout.h"
#include "framework/core/mono_singleton.h"
#include "framework/ui/ui_base.h"

namespace brightmere {

class AssetPackage;
class ToastStack;

/// Whatever cannot be shown is logged and left out; nothing is thrown.
class UIManager final : public MonoSingleton<UIManager> {
public:
    static constexpr float DefaultToastSeconds = 0.5f;

    UIManager();
    ~UIManager() override;

    /// A popup that is open already is shown anew with these arguments. Null when it cannot be loaded.
    UIBase* ShowUI(const UIData& data, const UIArgs& args = {});
    UIBase* ShowUI(std::string_view path, const UIArgs& args = {});

    /// The popup no longer counts as open from this call on, while it still animates out.
    void CloseUI(UIBase* popup);
    void CloseUI(const UIData& data);
    void CloseUI(std::string_view path);
    /// Newest first, and without animations.
    void CloseAllShowUI(const std::vector<std::string>& keepPaths = {});

    UIBase* GetUI(std::string_view path) const;
    UIBase* GetLastOpenUI() const;
    /// Newest first.
    const std::vector<std::string>& OpenPaths() const { return m_UIList; }
    bool HasOpenDailogOrPanel() const { return !m_UIList.empty(); }
    bool HasUIShow(const UIData& data) const;
    Canvas& GetCanvas() const { return *m_Canvas; }

    /// Loads the toast ahead of its first use.
    void InitToast();
    void ShowToast(std::string_view message, float staySeconds = DefaultToastSeconds);
    void ShowDebugMessage(std::string_view message, float staySeconds) { ShowToast(message, staySeconds); }

    /// Null until the package is up; asking creates no manager.
    static AssetPackage* GetReadyPackage();
    /// Whether the package is ready and holds that address.
    static bool IsLocationValid(std::string_view address);

private:
    void OnInit() override;
    LayoutRef TemplateOf(const std::string& path, AssetPackage& package);
    UIBase* CreatePopup(const std::string& path);
    void Forget(const std::string& path);
    void OnPopupCloseOver() const;

    Handle<Canvas> m_Canvas;
    std::map<std::string, Handle<UIBase>, std::less<>> m_UIDict;
    /// The paths of the open popups, newest first.
    std::vector<std::string> m_UIList;
    std::map<std::string, LayoutRef> m_UITemplates;
    std::unique_ptr<ToastStack> toasts_;
};

}  // namespace brightmere
