/*
 * Shows, tracks and closes popups by path, and passes messages on to the toast stack. ShowUI
 * reuses the instance registered under the path or has CreatePopup make one from a cached
 * template, then puts the path at the front of the open list. CloseUI takes the path out of both
 * the list and the dictionary before it tells the popup to close, so OnPopupCloseOver can read the
 * list to see whether others are open. A missing package or a bad layout ends in a log entry and
 * null.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/asset_system.h"
#include "engine/base/log.h"
#include "framework/assets/resource_manager.h"
#include "framework/core/event_center.h"
#include "framework/ui/screen_adapter.h"
#include "framework/ui/toast_stack.h"

namespace brightmere {

namespace {

// The part after the last slash. A path with none comes back whole, since npos + 1 wraps to 0. The
// result is a view into the argument, which must outlive it.
std::string_view AddressOf(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

bool Holds(const std::vector<std::string>& paths, std::string_view path) {
    return std::ranges::find(paths, path) != paths.end();
}

}  // namespace

UIManager::UIManager() = default;
UIManager::~UIManager() = default;

void UIManager::OnInit() {
    SceneObject& object = GetObject();
    m_Canvas = object.AddComponent<Canvas>();
    m_Canvas->SetOverrideSorting(true);
    m_Canvas->SetSorting("Dialog", 0);
    object.AddComponent<CanvasScaler>().SetReferenceResolution(
        {GameDefine::ScreenUIWidth, GameDefine::ScreenUIHeight});
    object.AddComponent<PointerRaycaster>();
    object.AddComponent<ScreenAdapter>();
}

AssetPackage* UIManager::GetReadyPackage() {
    if (!AssetSystem::Initialized() || !ResourceManager::CheckInstance()) return nullptr;
    return ResourceManager::Instance().ResPackage();
}

bool UIManager::IsLocationValid(std::string_view address) {
    const AssetPackage* package = GetReadyPackage();
    // A path that ends in a slash yields an empty address, which is turned away before the package
    // is asked.
    return !address.empty() && package && package->IsLocationValid(address);
}

UIBase* UIManager::ShowUI(const UIData& data, const UIArgs& args) {
    return ShowUI(data.GetPath(), args);
}

UIBase* UIManager::ShowUI(std::string_view path, const UIArgs& args) {
    // The view may be of the popup's own path, which showing it rewrites.
    const std::string key(path);
    // Taken out first, so that a popup shown again moves to the front instead of keeping its old
    // place, and a path whose popup cannot be made is not left listed.
    std::erase(m_UIList, key);
    UIBase* popup = GetUI(key);
    if (!popup) popup = CreatePopup(key);
    if (!popup) return nullptr;

    popup->Show(key, args);
    // Its hooks may have closed it, or shown it again.
    if (GetUI(key) && !Holds(m_UIList, key)) m_UIList.insert(m_UIList.begin(), key);
    EventCenter::Broadcast(UIConst::UI_EVENT_EXIST_SHOW_DIALOG);
    return popup;
}

UIBase* UIManager::CreatePopup(const std::string& path) {
    AssetPackage* package = GetReadyPackage();
    if (!package) {
        Console::LogError("[UIManager] GameRes 资源包未就绪，无法加载 UI。");
        return nullptr;
    }
    const LayoutRef layout = TemplateOf(path, *package);
    if (!layout) return nullptr;

    SceneObject& instance = layout->Instantiate(&GetObject());
    auto* popup = instance.GetComponent<UIBase>();
    if (!popup) {
        Console::LogError(fmt::format("[UIManager] 预制体缺少 UIBase 组件: {}", path));
        // Otherwise the instance would stay under the canvas with nothing keeping track of it.
        instance.Destroy();
        return nullptr;
    }
    popup->OnCloseOverEvent.Subscribe(*this, [this] { OnPopupCloseOver(); });
    // Registered before ShowUI calls Show, so that a hook that closes the popup by its path can
    // find it.
    m_UIDict[path] = popup;
    return popup;
}

// Templates are kept under the full path, though the package is asked for the last segment alone.
// Failures are not kept, so the next ShowUI tries the load again.
LayoutRef UIManager::TemplateOf(const std::string& path, AssetPackage& package) {
    if (const auto kept = m_UITemplates.find(path); kept != m_UITemplates.end()) return kept->second;

    const std::string_view address = AddressOf(path);
    if (!IsLocationValid(address)) {
        Console::LogError(fmt::format("[UIManager] UI 未纳入 {} 或地址无效: {} (path={})", AssetSystem::Name,
                                      address, path));
        return nullptr;
    }
    const LayoutRef layout = package.LoadAssetSync(address).AssetObject<Layout>();
    if (!layout) {
        Console::LogError(fmt::format("[UIManager] 加载 UI 预制体失败: {}", address));
        return nullptr;
    }
    return m_UITemplates[path] = layout;
}

void UIManager::CloseUI(UIBase* popup) {
    if (!popup) return;
    // While one instance animates out, its path may already belong to the next.
    if (GetUI(popup->PanelPath) == popup) Forget(popup->PanelPath);
    popup->Close();
}

void UIManager::CloseUI(const UIData& data) {
    CloseUI(data.GetPath());
}

void UIManager::CloseUI(std::string_view path) {
    CloseUI(GetUI(path));
}

void UIManager::CloseAllShowUI(const std::vector<std::string>& keepPaths) {
    // Walks a copy, because Forget erases from the list and a closing popup's hooks may change it
    // too. With A, B and C open and B to be kept, A and C are closed and B stays listed. A popup
    // that a hook opens meanwhile is not in the copy, so this loop does not close it.
    for (const std::string& path : std::vector(m_UIList)) {
        if (Holds(keepPaths, path)) continue;
        UIBase* popup = GetUI(path);
        Forget(path);
        if (popup) popup->CloseImmediate();
    }
}

// The template stays, so showing the path again makes a new instance without another load.
void UIManager::Forget(const std::string& path) {
    std::erase(m_UIList, path);
    m_UIDict.erase(path);
}

// A popup closed through CloseUI is off the list by now, so an empty list means that no other
// counts as open. In that case the event for the last popup goes out before the ordinary one.
void UIManager::OnPopupCloseOver() const {
    if (m_UIList.empty()) EventCenter::Broadcast(UIConst::UI_EVENT_CLOSE_ALL_DIALOG);
    EventCenter::Broadcast(UIConst::UI_EVENT_CLOSE_DIALOG);
}

UIBase* UIManager::GetUI(std::string_view path) const {
    // The map's std::less<> lets a view be looked up without building a string.
    const auto found = m_UIDict.find(path);
    return found == m_UIDict.end() ? nullptr : found->second.Get();
}

UIBase* UIManager::GetLastOpenUI() const {
    return m_UIList.empty() ? nullptr : GetUI(m_UIList.front());
}

bool UIManager::HasUIShow(const UIData& data) const {
    return Holds(m_UIList, data.GetPath());
}

void UIManager::InitToast() {
    // After a failure toasts_ is still null, so the next toast goes through the whole attempt
    // again.
    if (toasts_) return;
    AssetPackage* package = GetReadyPackage();
    if (!package) return Console::LogWarning("[UIManager] GameRes 资源包未就绪，跳过 Toast 池初始化。");

    const std::string_view address = AddressOf(UIConst::ToastPath);
    if (!package->IsLocationValid(address)) {
        return Console::LogError(fmt::format("[UIManager] Toast 未纳入 {}: {}", AssetSystem::Name, address));
    }
    LayoutRef layout = package->LoadAssetSync(address).AssetObject<Layout>();
    const MessageToast* toast = layout ? layout->Root().GetComponent<MessageToast>() : nullptr;
    if (!toast || !toast->IsComplete()) return Console::LogError("[UIManager] MessageToast 预制体缺少组件。");
    toasts_ = std::make_unique<ToastStack>(GetObject(), std::move(layout));
}

void UIManager::ShowToast(std::string_view message, float staySeconds) {
    InitToast();
    if (!toasts_)
        return Console::LogWarning(fmt::format("[UIManager] Toast 不可用，消息未显示: {}", message));
    toasts_->Show(message, staySeconds);
}

}  // namespace brightmere
