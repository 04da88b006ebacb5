// Small operations that many screens need.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace brightmere {

class Text;

class ExtensionMethod_Common {
public:
    static void SafeSetActive(SceneObject& object, bool active);
    /// A routine of `behaviour`, in scaled time. Without a delay the action runs inside the call.
    static std::optional<TaskHandle> DelayInvoke(Component& behaviour, std::function<void()> action,
                                                 float delaySeconds);
    static void ClearTransformChild(SceneObject& parent, bool onlyActive = false);

    /// "5", or "+5" with `showSign`.
    static void ShowNum(Text& text, int number, bool showSign = false);
    /// "3/10", or "(3/10)" with `brackets`.
    static void ShowProgress(Text& text, int number, int total, bool brackets = false);

    /// Lifts the object into a layer of its own; only with `raycaster` does it take pointers there.
    static void AddCanvas(SceneObject& object, std::string sortingLayer, int sortingOrder, bool raycaster);
    /// False when the object had no canvas.
    static bool RemoveCanvas(SceneObject& object);
    static void SetCanvasLayer(SceneObject& object, std::string sortingLayer, int sortingOrder);
};

}  // namespace brightmere
