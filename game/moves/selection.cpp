/*
 * Keeps the set of jewels the player holds. A new pick drops the old set, asks the rules for the
 * group around the touched jewel as grid positions, and turns those positions back into jewels
 * through the live board, so the order the rules give carries over to the moves. A touched jewel
 * that is still sliding in the tray is made usable before its group is worked out.
 */
#include "game/moves/selection.h"

#include <fmt/format.h>

#include "framework/audio/audio_manager.h"
#include "framework/core/log_manager.h"
#include "framework/data/exp_manager.h"
#include "game/board/board_sounds.h"
#include "game/level_parts.h"
#include "game/rules/groups.h"
#include "game/seams/guide_seam.h"

namespace brightmere {

rules::JewelPriorityMode Selection::PriorityMode() {
    return static_cast<rules::JewelPriorityMode>(ExpManager::JewelPriority());
}

std::vector<GridPos> Selection::Positions() const {
    std::vector<GridPos> positions;
    positions.reserve(selectedJewels.size());
    for (const auto& jewel : selectedJewels) positions.push_back(jewel->CurrentCell()->GridPosition());
    return positions;
}

bool Selection::IsFromTray() const {
    return !IsEmpty() && selectedJewels.front()->IsInTray();
}

int Selection::ColorId() const {
    return selectedJewels.front()->ColorId();
}

std::vector<GridPos> Selection::GroupOf(GridPos root) const {
    const rules::Board board = level_.board.Snapshot();
    // A tray run keeps the order that TrayRun gives; the priority mode is applied to board groups
    // alone.
    if (CellTypeAt(root) == CellType::Buffer) return rules::TrayRun(board, root);
    auto group = rules::GetBoardConnectedComponent(board, root);
    rules::ApplyJewelPrioritySelectionSort(board, group, root, PriorityMode());
    return group;
}

void Selection::SelectJewelAndNeighbors(Jewel& root) {
    ClearSelection();
    level_.flights.PrepareBufferJewelForInteraction(root);
    // A jewel on a booster's flight has no cell until it lands, so touching it leaves the
    // selection empty.
    if (!root.CurrentCell()) return;
    Retain(GroupOf(root.CurrentCell()->GridPosition()));
    if (IsEmpty()) return;

    for (const auto& jewel : selectedJewels) {
        level_.flights.PrepareBufferJewelForInteraction(*jewel);
        jewel->SetSelected(true);
    }
    AudioManager::Instance().PlayAudio(BoardSound::Select, true);
    GuideSeam::Current().NotifyJewelsSelected(selectedJewels);
    ShowSelectedCountToast();
}

void Selection::ClearSelection() {
    // The list is emptied before the loop starts, so anything that SetSelected sets off already
    // finds no selection.
    for (const auto& jewel : std::exchange(selectedJewels, {})) jewel->SetSelected(false);
    boardToBoardBatchMoveStreak = 0;
    ShowSelectedCountToast();
    level_.hints.RefreshBoardIncompleteJewelHints();
}

void Selection::Retain(std::span<const GridPos> positions) {
    // Jewels that fall out are not sent SetSelected(false), and the streak stays as it was.
    selectedJewels = level_.board.JewelsAt(positions);
}

void Selection::ShowSelectedCountToast() const {
    LogManager::Log(fmt::format("Selected: {}", selectedJewels.size()));
}

}  // namespace brightmere
