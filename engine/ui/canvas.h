// Canvases: what is drawn at all, in which order, and at what scale.
#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace brightmere {

/// Only what lies below a canvas is drawn. A root canvas covers the screen. A canvas below another is part
/// of it, unless it overrides sorting: it is then drawn, and hit, as a layer of its own.
class Canvas final : public Component {
public:
    /// The root canvases and those that override sorting, from the back to the front.
    static const std::vector<Canvas*>& Layers();

    bool IsRoot() const;
    Canvas& RootCanvas();
    bool IsLayer() const { return overrideSorting_ || IsRoot(); }
    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;

    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool overrides);
    /// From the back: "Default", "Dialog", "System". The order sorts within a layer.
    const std::string& SortingLayer() const { return sortingLayer_; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSorting(std::string layer, int order);

    /// Sizes a root canvas to the screen, by its scaler if it has one.
    void FitToScreen();

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool overrideSorting_ = false;
    std::string sortingLayer_ = "Default";
    int sortingOrder_ = 0;
};

/// Scales the root canvas on the same object with the screen, so that it measures as many units across, or
/// down, as the reference resolution.
class CanvasScaler final : public Component {
public:
    float ScaleFactor() const;
    void SetReferenceResolution(Vec2 resolution);
    /// 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);

    void BindFields(Fields& fields) override;
    void OnEnable() override;

private:
    void Refit() const;

    Vec2 referenceResolution_{1080, 1920};
    float matchWidthOrHeight_ = 0;
};

/// Lets pointers hit the layer whose canvas is on the same object.
class PointerRaycaster final : public Component {};

/// Fades, disables or lets pointers through everything below it. Nested groups combine.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    /// False when a group on `object` or above it is not interactable.
    static bool AllowsInteraction(const SceneObject& object);

    void BindFields(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace brightmere
