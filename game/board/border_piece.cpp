/*
 * Creates a rim piece with its image, then gives it a sprite and the position, size and turn held
 * by an outline piece. Setup relies on the Image that Create adds.
 */
#include "game/board/border_piece.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"

namespace brightmere {

BorderPiece& BorderPiece::Create(SceneObject& parent) {
    SceneObject& object = SceneObject::Create("BorderPiece", &parent);
    object.AddComponent<Image>();
    return object.AddComponent<BorderPiece>();
}

void BorderPiece::Setup(SpriteRef sprite, const rules::OutlinePiece& piece, bool sliced) {
    const auto [degrees, mirrorX, mirrorY] = piece.turn;
    // Mirroring is a half turn about the other axis: mirrorX with 90 degrees gives the angles 0,
    // 180 and 90.
    GetObject().SetPlacement({.anchoredPosition = piece.position,
                              .sizeDelta = piece.size,
                              .eulerAngles = {mirrorY ? 180.0f : 0, mirrorX ? 180.0f : 0, degrees}});
    Image& image = *GetObject().GetComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetType(sliced ? ImageType::Sliced : ImageType::Simple);
}

}  // namespace brightmere
