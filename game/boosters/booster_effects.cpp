/*
 * Turns a snapshot of the board into a plan of moves, with a planner for each booster, and lets
 * `Fly` carry it out.
 */
#include "game/boosters/booster_effects.h"

#include "engine/runtime/random.h"
#include "framework/data/exp_manager.h"
#include "game/data/const.h"
#include "game/level_parts.h"
#include "game/rules/booster_plans.h"

namespace brightmere {
namespace {

bool Fly(LevelParts& level, const std::vector<rules::Move>& plan) {
    // `jewels[i]` belongs to `plan[i]`. An empty plan takes no jewel and starts no flight.
    const auto jewels = level.board.TakeOffTheirCells(plan);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // Whether the flight starts in the tray is judged by the plan's position, since the jewel
        // no longer has a cell to ask.
        level.flights.AnimateJewelToCell(*jewels[i], *level.board.CellAt(plan[i].to),
                                         CellTypeAt(plan[i].from) == CellType::Buffer);
    }
    return !plan.empty();
}

}  // namespace

bool PlayMagicWand(LevelParts& level, GridPos topLeft) {
    return Fly(level, rules::PlanMagicWand(level.board.Snapshot(), topLeft));
}

bool PlayBroom(LevelParts& level) {
    return Fly(level, rules::PlanBroom(level.board.Snapshot()));
}

bool PlayMagnet(LevelParts& level) {
    const int quota =
        ExpManager::DebugMagnetBulkSwap() ? Const::DebugMagnetBulkSwapQuota : Const::MagnetSwapQuota;
    return Fly(level, rules::PlanMagnet(level.board.Snapshot(), quota,
                                        [](int count) { return Random::Range(0, count); }));
}

}  // namespace brightmere
