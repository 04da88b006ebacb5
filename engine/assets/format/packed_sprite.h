// How a bundle stores a sprite.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/sprite.h"

namespace brightmere {

std::string PackSprite(const Sprite& sprite);

/// Throws an `AssetError` that begins with `name`.
SpriteRef UnpackSprite(const std::string& name, std::string_view bytes);

}  // namespace brightmere
