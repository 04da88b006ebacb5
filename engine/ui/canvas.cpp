/*
 * Keeps a list of enabled canvases, from which Layers picks and sorts the ones that are layers of
 * their own. Scale belongs to the root canvas: nested ones ask upwards, and the root asks the
 * scaler beside it. Canvases and groups also enter themselves in their object's Visuals, and most
 * changes to them mark the picture as changed.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/runtime/screen.h"
#include "engine/scene/fields.h"

namespace brightmere {
namespace {

// The position in this array is the sorting rank, from the back to the front.
constexpr std::array<std::string_view, 3> SortingLayers{"Default", "Dialog", "System"};

/// In the order they were enabled, which breaks ties of sorting.
std::vector<Canvas*> enabledCanvases;

/// An unknown layer sorts as the first.
std::pair<size_t, int> Depth(const Canvas* canvas) {
    // A name that is not found gives index 3, and 3 % 3 is 0, the rank of "Default".
    const auto layer = std::ranges::find(SortingLayers, canvas->SortingLayer()) - SortingLayers.begin();
    return {static_cast<size_t>(layer) % SortingLayers.size(), canvas->SortingOrder()};
}

}  // namespace

const std::vector<Canvas*>& Canvas::Layers() {
    // Sorted by insertion, which is stable and allocates nothing; there are only ever a few.
    static std::vector<Canvas*> layers;
    // The list is built anew by each call, so a reference kept from an earlier call sees the new
    // contents.
    layers.clear();
    // The upper bound puts a canvas after those of equal depth, so the one enabled later lies in
    // front.
    for (Canvas* canvas : enabledCanvases) {
        if (canvas->IsLayer())
            layers.insert(std::ranges::upper_bound(layers, Depth(canvas), {}, Depth), canvas);
    }
    return layers;
}

bool Canvas::IsRoot() const {
    // The search starts at the parent, so that the canvas does not find itself.
    const SceneObject* parent = GetObject().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

Canvas& Canvas::RootCanvas() {
    return IsRoot() ? *this : GetObject().Parent()->GetComponentInParent<Canvas>()->RootCanvas();
}

float Canvas::ScaleFactor() const {
    // A scaler on a nested canvas has no say here; the answer comes from the root.
    if (!IsRoot()) return GetObject().Parent()->GetComponentInParent<Canvas>()->ScaleFactor();
    const auto* scaler = GetObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::SetOverrideSorting(bool overrides) {
    overrideSorting_ = overrides;
    GetObject().MarkPictureChanged();
}

void Canvas::SetSorting(std::string layer, int order) {
    sortingLayer_ = std::move(layer);
    sortingOrder_ = order;
    GetObject().MarkPictureChanged();
}

void Canvas::FitToScreen() {
    if (!IsRoot()) return;
    const float factor = ScaleFactor();
    // Size times scale comes to the screen's pixels over PixelsPerUnit, whatever the factor. On a
    // screen of 540 by 1200 with a factor of 0.5, the canvas measures 1080 by 2400 units.
    GetObject().SetPlacement(
        {.sizeDelta = Screen::Size() / factor, .scale = Vec2::All(factor / Camera::PixelsPerUnit())});
}

void Canvas::BindFields(Fields& fields) {
    fields("overrideSorting", overrideSorting_);
    fields("sortingLayer", sortingLayer_);
    fields("sortingOrder", sortingOrder_);
}

void Canvas::OnCreate() {
    // Stays set while the canvas is disabled, unlike its place in enabledCanvases.
    GetObject().Visuals().canvas = this;
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    FitToScreen();
    GetObject().MarkPictureChanged();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
    GetObject().MarkPictureChanged();
}

void Canvas::OnDestroy() {
    GetObject().Visuals().canvas = nullptr;
}

float CanvasScaler::ScaleFactor() const {
    const float byWidth = Screen::Size().x / referenceResolution_.x;
    const float byHeight = Screen::Size().y / referenceResolution_.y;
    // A geometric mean weighted by the match. If the screen is 2 times the reference width and 1
    // times its height, the factor is 2 at match 0, 1 at match 1 and about 1.41 at 0.5.
    return std::pow(byWidth, 1 - matchWidthOrHeight_) * std::pow(byHeight, matchWidthOrHeight_);
}

void CanvasScaler::SetReferenceResolution(Vec2 resolution) {
    referenceResolution_ = resolution;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    matchWidthOrHeight_ = match;
    Refit();
}

void CanvasScaler::BindFields(Fields& fields) {
    fields("referenceResolution", referenceResolution_);
    fields("matchWidthOrHeight", matchWidthOrHeight_);
}

void CanvasScaler::OnEnable() {
    Refit();
}

void CanvasScaler::Refit() const {
    if (auto* canvas = GetObject().GetComponent<Canvas>()) canvas->FitToScreen();
}

void CanvasGroup::SetAlpha(float alpha) {
    // Clamped before the comparison, so that setting 1.5 on an opaque group does not redraw.
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (std::exchange(alpha_, alpha) != alpha) GetObject().MarkPictureChanged();
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    // A disabled group is passed over, and the search goes on up to the topmost object.
    if (group && group->IsEnabled() && !group->Interactable()) return false;
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

void CanvasGroup::BindFields(Fields& fields) {
    fields("alpha", alpha_);
    fields("interactable", interactable_);
    fields("blocksRaycasts", blocksRaycasts_);
}

void CanvasGroup::OnEnable() {
    GetObject().Visuals().group = this;
    GetObject().MarkPictureChanged();
}

void CanvasGroup::OnDisable() {
    // Another group on the object may have taken the place since; its entry must stay.
    if (GetObject().Visuals().group == this) GetObject().Visuals().group = nullptr;
    GetObject().MarkPictureChanged();
}

}  // namespace brightmere
