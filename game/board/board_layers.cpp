/*
 * Builds the layers of a level inside the two containers and puts an invisible press catcher
 * behind each. Create makes the board's layers from back to front, so the order of its calls is
 * the order of drawing.
 */
#include "game/board/board_layers.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/input/board_input_hit_relay.h"

namespace brightmere {
namespace {

SceneObject& CreateLayer(SceneObject& parent, std::string name) {
    SceneObject& layer = SceneObject::Create(std::move(name), &parent);
    layer.StretchOverParent();
    return layer;
}

SceneObject& CreateInputImage(SceneObject& parent, std::string name) {
    SceneObject& surface = CreateLayer(parent, std::move(name));
    Image& image = surface.AddComponent<Image>();
    // Transparent, yet still a raycast target, so it takes presses without being seen.
    image.SetAlpha(0);
    image.SetRaycastTarget(true);
    surface.AddComponent<BoardInputHitRelay>();
    surface.SetAsFirstSibling();
    return surface;
}

}  // namespace

void BoardLayers::Create() {
    CreateBoardInputImage();
    CreateBufferInputImage();
    BoardCellLayer = CreateLayer(*boardContainer, "BoardCellLayer");
    BoardBorderLayer = CreateLayer(*boardContainer, "BoardBorderLayer");
    BoardJewelLayer = CreateLayer(*boardContainer, "BoardJewelLayer");
    TopAnimationLayer = CreateLayer(*boardContainer, "TopAnimationLayer");
    BufferAnimationLayer = CreateLayer(*bufferContainer, "BufferAnimationLayer");
}

void BoardLayers::CreateBoardInputImage() {
    // Placed beside the container and not in it, so that zooming and panning leave the area that
    // takes presses where it is.
    if (!BoardInputHit) BoardInputHit = CreateInputImage(*boardContainer->Parent(), "BoardInputHit");
}

void BoardLayers::CreateBufferInputImage() {
    BufferInputHit = CreateInputImage(*bufferContainer, "BufferInputHit");
}

void BoardLayers::ResetView() const {
    // A zoom or pan still running would otherwise overwrite the values set next.
    KillTweens(*boardContainer);
    boardContainer->SetLocalScale(1);
    boardContainer->SetAnchoredPosition({});
}

}  // namespace brightmere
