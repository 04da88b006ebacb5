// Plays a booster's plan on the board: all its jewels take off together. Each function answers false, and
// changes nothing, when the booster has nothing to do.
#pragma once

#include "game/data/grid_pos.h"

namespace brightmere {

struct LevelParts;

bool ExecuteMagicWandArea(LevelParts& level, GridPos topLeft);
bool ExecuteBroom(LevelParts& level);
bool ExecuteMagnet(LevelParts& level);

}  // namespace brightmere
