#include "engine/draw/renderer.h"

#include "engine/draw/batch_painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace brightmere {
namespace {

/// Shows beside the game's screen in a window of another shape.
constexpr SDL_Color Backdrop{0x16, 0x12, 0x2E, SDL_ALPHA_OPAQUE};

float OwnAlpha(const SceneObject& object) {
    const CanvasGroup* group = object.Visuals().group;
    return group ? group->Alpha() : 1;
}

float InheritedAlpha(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return parent ? OwnAlpha(*parent) * InheritedAlpha(*parent) : 1;
}

void PaintTree(const SceneObject& object, float inheritedAlpha, BatchPainter& painter) {
    const float alpha = inheritedAlpha * OwnAlpha(object);
    if (alpha <= 0) return;
    // Spares a look at each hidden effect of each jewel, which mostly is not in the cache.
    const bool showsChildren = object.ActiveChildCount() > 0;
    const auto& children = object.Children();
    // What is read of the objects below is fetched from memory while this one and their elder siblings
    // are drawn: little of a board is still in the cache from the last frame, and its cells are siblings
    // that each carry a jewel.
    if (showsChildren) PrefetchForWalk(children.front());
    if (const Graphic* graphic = object.Visuals().graphic) {
        painter.BeginObject(object.LocalToWorld(), alpha);
        graphic->Paint(painter);
    }
    if (!showsChildren) return;
    for (auto next = children.begin(); next != children.end();) {
        const SceneObject& child = *next;
        if (++next != children.end()) PrefetchForWalk(*next);
        if (!child.ActiveSelf()) continue;
        const Canvas* canvas = child.Visuals().canvas;
        if (!canvas || !canvas->IsLayer()) PaintTree(child, alpha, painter);
    }
}

}  // namespace

bool Renderer::IsStale() const {
    return builtRevision_ != Scene::Current().PictureRevision();
}

const DrawList& Renderer::Build(const SDL_Rect& viewport) {
    viewport_ = viewport;
    BatchPainter painter(atlas_, list_, {static_cast<float>(viewport.w), static_cast<float>(viewport.h)});
    do {
        list_.Clear();
        painter.ForgetRegions();
        for (const Canvas* layer : Canvas::Layers()) {
            PaintTree(layer->GetObject(), InheritedAlpha(layer->GetObject()), painter);
        }
    } while (atlas_.IsFull() && atlas_.MakeRoom());
    atlas_.EndFrame();

    builtRevision_ = Scene::Current().PictureRevision();
    if (painter.IsAnimating()) Invalidate();
    return list_;
}

void Renderer::Submit() const {
    SDL_RenderSetViewport(target_, &viewport_);
    SDL_SetRenderDrawColor(target_, Backdrop.r, Backdrop.g, Backdrop.b, Backdrop.a);
    SDL_RenderClear(target_);
    list_.Submit(*target_);
}

}  // namespace brightmere
