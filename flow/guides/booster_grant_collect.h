// The collecting of a reward: copies of the booster's icon burst from a point and jump into its button.
#pragma once

#include <functional>
#include <optional>

#include "engine/draw/sprite.h"
#include "framework/data/item_type.h"

namespace brightmere {

class Canvas;

class BoosterGrantCollect {
public:
    /// Without `startWorld` the icons start a little above the middle of the screen. `onComplete` runs when
    /// the last has landed, or at once when the sprite, the canvas or the button is missing.
    static void PlayAfterPopupClosed(ItemType type, const SpriteRef& sprite, std::optional<Vec2> startWorld,
                                     const Canvas* canvas, int count,
                                     const std::function<void()>& onComplete);
};

}  // namespace brightmere
