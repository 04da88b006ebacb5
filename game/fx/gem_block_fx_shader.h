// The shader of the jewel effects, "UI/GemBlockFX". It paints its image's sprite in up to three ways, each
// switched on by giving it a length in seconds, and timed from its own offset:
//
//     sweep    a diagonal band of the sprite, crossing from the top left to the bottom right
//     breath   the whole sprite, swelling and fading; with "_BreathReturns" it shrinks back as it fades
//     run      small copies that circle the centre, or fly away from it
//
// They play once, or over and over with "_Loop".
#pragma once

#include "engine/draw/material.h"

namespace brightmere {

Shader GemBlockFXShader();

}  // namespace brightmere
