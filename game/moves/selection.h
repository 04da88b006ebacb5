// The jewels that the player has picked up: all of one colour, and all from the board or all from the tray.
#pragma once

#include <span>
#include <vector>

#include "engine/base/object.h"
#include "game/rules/move_order.h"

namespace brightmere {

class Jewel;
struct LevelParts;

class Selection {
public:
    explicit Selection(LevelParts& level) : level_(level) {}

    static rules::JewelPriorityMode PriorityMode();

    /// In the order in which they will move.
    const std::vector<Handle<Jewel>>& Jewels() const { return selectedJewels; }
    std::vector<GridPos> Positions() const;
    bool IsEmpty() const { return selectedJewels.empty(); }
    bool IsFromTray() const;
    /// The selection must not be empty.
    int ColorId() const;

    /// Replaces the selection with the group of `root`.
    void SelectJewelAndNeighbors(Jewel& root);
    void ClearSelection();
    /// Keeps the jewels on these positions, in this order; the others are about to leave.
    void Retain(std::span<const GridPos> positions);

    /// Board-to-board moves made with this selection so far.
    int boardToBoardBatchMoveStreak = 0;

private:
    std::vector<GridPos> GroupOf(GridPos root) const;
    void ShowSelectedCountToast() const;

    LevelParts& level_;
    std::vector<Handle<Jewel>> selectedJewels;
};

}  // namespace brightmere
