/*
 * Stateless helpers for scene objects, delayed actions, number labels and canvases. The canvas
 * helpers build on each other: AddCanvas makes sure of the component before it calls
 * SetCanvasLayer, which does nothing without one.
 */
#include "framework/ui/extension_method_common.h"

#include <ranges>

#include <fmt/core.h>

#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace brightmere {

namespace {

Task<> InvokeAfter(float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    if (action) action();
}

template <class T>
bool RemoveComponent(SceneObject& object) {
    T* component = object.GetComponent<T>();
    if (component) component->DestroyComponent();
    return component != nullptr;
}

}  // namespace

void ExtensionMethod_Common::SafeSetActive(SceneObject& object, bool active) {
    if (object.ActiveSelf() != active) object.SetActive(active);
}

std::optional<TaskHandle> ExtensionMethod_Common::DelayInvoke(Component& behaviour,
                                                              std::function<void()> action,
                                                              float delaySeconds) {
    // The handle lets the caller stop the wait. With a delay of zero or less there is nothing to
    // stop, hence the empty result.
    if (delaySeconds > 0) return behaviour.StartRoutine(InvokeAfter(delaySeconds, std::move(action)));
    if (action) action();
    return std::nullopt;
}

void ExtensionMethod_Common::ClearTransformChild(SceneObject& parent, bool onlyActive) {
    // Goes from last to first, so that a child leaving the list does not shift those still to be
    // visited.
    for (SceneObject& child : std::views::reverse(parent.Children())) {
        if (!onlyActive || child.ActiveSelf()) child.Destroy();
    }
}

void ExtensionMethod_Common::ShowNum(Text& text, int number, bool showSign) {
    // With `showSign`, zero gets no plus and a negative number brings its own sign: 0 gives "0"
    // and -5 gives "-5".
    text.SetText(fmt::format("{}{}", showSign && number > 0 ? "+" : "", number));
}

void ExtensionMethod_Common::ShowProgress(Text& text, int number, int total, bool brackets) {
    const std::string progress = fmt::format("{}/{}", number, total);
    text.SetText(brackets ? fmt::format("({})", progress) : progress);
}

void ExtensionMethod_Common::AddCanvas(SceneObject& object, std::string sortingLayer, int sortingOrder,
                                       bool raycaster) {
    object.GetOrAddComponent<Canvas>();
    SetCanvasLayer(object, std::move(sortingLayer), sortingOrder);
    if (raycaster) {
        object.GetOrAddComponent<PointerRaycaster>();
    } else {
        // Also undoes an earlier call that asked for a raycaster.
        RemoveComponent<PointerRaycaster>(object);
    }
}

bool ExtensionMethod_Common::RemoveCanvas(SceneObject& object) {
    RemoveComponent<PointerRaycaster>(object);
    // The result speaks for the canvas alone, whether or not there was a raycaster.
    return RemoveComponent<Canvas>(object);
}

void ExtensionMethod_Common::SetCanvasLayer(SceneObject& object, std::string sortingLayer, int sortingOrder) {
    auto* canvas = object.GetComponent<Canvas>();
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSorting(std::move(sortingLayer), sortingOrder);
}

}  // namespace brightmere
