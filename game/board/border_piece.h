// One piece of the rim around the picture.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "game/rules/outline.h"

namespace brightmere {

class BorderPiece final : public Component {
public:
    static BorderPiece& Create(SceneObject& parent);

    void Setup(SpriteRef sprite, const rules::OutlinePiece& piece, bool sliced);
};

}  // namespace brightmere
