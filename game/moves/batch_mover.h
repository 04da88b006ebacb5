// Carries out a move: as much of the selection as fits goes to the tray, or to the empty cells
// around a board cell. Jewels change cells at once, and their pictures follow one after another.
#pragma once

#include <span>

#include "game/rules/board.h"

namespace brightmere {

class GameCell;
class Selection;
class WinSequence;
struct LevelParts;

class BatchMover {
public:
    BatchMover(LevelParts& level, Selection& selection, WinSequence& win)
        : level_(level), selection_(selection), win_(win) {}

    /// Any slot stands for the whole tray. Jewels that find no room stay selected.
    void ExecuteBatchMove(GameCell& targetRootSlot);

private:
    bool PrepareSelection();
    void MoveIntoTray();
    void FlyTrayPlan(std::span<const rules::Move> plan, bool hapticsPlayed);
    void MoveOntoBoard(GameCell& targetRoot);

    LevelParts& level_;
    Selection& selection_;
    WinSequence& win_;
};

}  // namespace brightmere
