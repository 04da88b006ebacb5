/*
 * Swaps the screens under one container: LoadPanel dismisses every child, then places the new
 * screen ahead of those that linger. The old ones are dismissed even when the new one cannot be
 * created.
 */
#include "framework/ui/ui_container.h"

#include "engine/tween/tween.h"
#include "framework/assets/res_manager.h"

namespace brightmere {

namespace {

/// Long enough for the next screen's curtain to cover the home screen.
constexpr float HomeLingerSeconds = 0.20000002f;

Handle<UIContainer> instance;

// A splash screen is hidden only if it has both the component and the name; otherwise the name
// alone decides between lingering and going at once.
void Dismiss(SceneObject& screen) {
    const auto isNamed = [&](std::string_view name) { return screen.Name().find(name) != std::string::npos; };
    if (auto* splash = screen.GetComponent<SplashScreen>(); splash && isNamed("SplashPanel")) {
        splash->Hide();
    } else if (isNamed("HomePanel")) {
        // The unscaled clock keeps a paused or slowed game from holding this up.
        DelayedCall(screen, HomeLingerSeconds, Clock::Unscaled, [&screen] { screen.Destroy(); });
    } else {
        screen.Destroy();
    }
}

}  // namespace

UIContainer* UIContainer::Instance() {
    return instance.Get();
}

void UIContainer::OnStart() {
    instance = this;
}

// Another container may have registered itself since, and must then stay registered.
void UIContainer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UIContainer::LoadPanel(std::string_view panelName) {
    for (SceneObject& screen : GetObject().Children()) Dismiss(screen);
    SceneObject* screen = ResManager::Instance().Instantiate(std::string(panelName), &GetObject());
    if (!screen) return;
    screen->SetAsFirstSibling();
    screen->StretchOverParent();
    screen->SetLocalScale(1);
}

}  // namespace brightmere
