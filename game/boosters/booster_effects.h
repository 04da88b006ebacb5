// Plays a booster's plan on the board: all its jewels take off together. Each function answers false, and
// changes nothing, when the booster has nothing to do.
#pragma once

#include "game/data/grid_pos.h"

namespace brightmere {

struct LevelParts;

bool PlayMagicWand(LevelParts& level, GridPos topLeft);
bool PlayBroom(LevelParts& level);
bool PlayMagnet(LevelParts& level);

}  // namespace brightmere
