/*
 * Builds the tray's slots as cells of the live board and keeps their number, positions and locks
 * in step with the row count and the unlocked count. Slots are looked up on the board by tray
 * order instead of being stored here. A change of rows first updates the count, then creates the
 * missing cells, and ends in FinishRowChange, which lays out the board, refreshes the locks and
 * saves the row count.
 */
#include "game/tray/buffer_tray.h"

#include "engine/runtime/screen.h"
#include "engine/ui/image.h"
#include "framework/data/data_manager.h"
#include "framework/data/exp_manager.h"
#include "game/board/live_board.h"
#include "game/data/const.h"
#include "game/seams/guide_seam.h"

namespace brightmere {
namespace {

constexpr float LockedSlotAlpha = 0.4f;

Vec2 AnchoredPositionOfSlot(int index, int rows) {
    return rules::GetBufferCellAnchoredPosition(index / rules::BufferColumnsPerRow,
                                                index % rules::BufferColumnsPerRow, rows);
}

}  // namespace

int BufferTray::ResolveBufferTrayRowsForLevel(int level) {
    return GuideSeam::Current().ShouldApplyLevel1TutorialBufferRules(level) ? 1
                                                                            : DataManager::BufferTrayRows();
}

bool BufferTray::IsUnderTutorialRules() const {
    return GuideSeam::Current().ShouldApplyLevel1TutorialBufferRules(level_);
}

float BufferTray::GetBufferLayoutHeightForCurrentLevel() const {
    // The tutorial's single row has a height of its own, 152, where the formula would give 108 for
    // one row.
    return IsUnderTutorialRules() ? rules::TutorialBufferTrayHeight
                                  : rules::GetBufferLayoutHeightForRowCount(_bufferTrayRows);
}

void BufferTray::GenerateBufferTray(int level) {
    // Set first, because the container's height, worked out while the slots are created, depends
    // on whether this level is under tutorial rules.
    level_ = level;
    _bufferTrayRows = ResolveBufferTrayRowsForLevel(level);
    Image& background = board_.Layers().bufferContainer->GetOrAddComponent<Image>();
    if (assets_.bufferBgSprite) {
        background.SetSprite(assets_.bufferBgSprite);
        background.SetType(ImageType::Sliced);
        background.SetColor({});
    }
    CreateMissingSlots();
    OpenSlots(rules::InitialUnlockedBufferSlots);
}

void BufferTray::ApplyBufferContainerSizeForCurrentRows() const {
    board_.Layers().bufferContainer->SetSizeDelta(
        {Const::BufferWidth, GetBufferLayoutHeightForCurrentLevel()});
}

// Probes the first slot of each row until one is missing, which works because slots are created in
// whole rows.
int BufferTray::CountBufferTrayRowsFromCells() const {
    int rows = 0;
    while (Slot(rows * rules::BufferColumnsPerRow)) ++rows;
    return rows;
}

void BufferTray::RepositionExistingBufferTrayCells(int rows) const {
    for (int index = 0; GameCell* slot = Slot(index); ++index) {
        slot->GetObject().SetAnchoredPosition(AnchoredPositionOfSlot(index, rows));
    }
}

void BufferTray::CreateMissingSlots() {
    ApplyBufferContainerSizeForCurrentRows();
    // Existing cells are kept. Going from 2 rows to 3 creates slots 24 to 35, while a new level
    // starts from 0.
    const int existing = CountBufferTrayRowsFromCells() * rules::BufferColumnsPerRow;
    for (int index = existing; index < GetBufferTraySlotCount(); ++index) {
        board_.InstantiateCell(*board_.Layers().bufferContainer,
                               AnchoredPositionOfSlot(index, _bufferTrayRows), rules::BufferTrayCellSize,
                               rules::SlotPosition(index), NoColor);
    }
    board_.Layers().BufferAnimationLayer->SetAsLastSibling();
}

rules::GridOnScreen BufferTray::OnScreen() const {
    // Rows count away from y = 0, which would be the row above the first.
    const auto [step, first] = rules::GetBufferTrayLayout(_bufferTrayRows);
    const Affine& toWorld = board_.Layers().BufferAnimationLayer->LocalToWorld();
    // With 2 rows the first slot's centre is at y 44, so the origin is taken one row higher, at
    // 132.
    return {.origin = Camera::WorldToScreen(toWorld.Point(first + Vec2{0, step.y})),
            .step = toWorld.Direction(step) * Camera::PixelsPerUnit(),
            .side = toWorld.xAxis.x * rules::BufferTrayCellSize * Camera::PixelsPerUnit()};
}

// The loops over the tray stop at the first null, so the slots must stay numbered without a gap.
GameCell* BufferTray::Slot(int index) const {
    return board_.CellAt(rules::SlotPosition(index));
}

std::vector<Jewel*> BufferTray::CollectBufferTrayJewels() const {
    std::vector<Jewel*> parked;
    for (int index = 0; const GameCell* slot = Slot(index); ++index) {
        if (!slot->IsEmpty()) parked.push_back(slot->OccupyingJewel());
    }
    return parked;
}

void BufferTray::OpenSlots(int count) {
    unlockedSlots_ = count;
    // Comes before the refresh, so that in the experiment the locks are drawn for the full count
    // and not for `count`.
    ApplyExperimentBufferUnlockIfEnabled();
    RefreshBufferVisuals();
}

void BufferTray::ApplyExperimentBufferUnlockIfEnabled() {
    if (ExpManager::BufferUnlock()) unlockedSlots_ = GetBufferTraySlotCount();
}

void BufferTray::RefreshBufferVisuals() const {
    for (int index = 0; GameCell* slot = Slot(index); ++index) {
        const bool locked = index >= unlockedSlots_;
        slot->SetLockedByProgression(locked);
        slot->CellImage().SetSprite(assets_.bufferCellSprite);
        slot->CellImage().SetColor({.a = locked ? LockedSlotAlpha : 1});
        // The badge marks the first locked slot. Once all are open no index matches, and it is
        // shown nowhere.
        slot->SetUnlockOverlay(index == unlockedSlots_ ? assets_.bufferNextUnlockSprite : nullptr);
    }
}

void BufferTray::AddRow() {
    assert(_bufferTrayRows < rules::MaxBufferTrayRows);
    // The rows are centred, so one more moves the old ones: from 2 rows to 3, the first goes from
    // y 44 to 88. The count must rise before CreateMissingSlots reads it.
    RepositionExistingBufferTrayCells(++_bufferTrayRows);
    CreateMissingSlots();
    FinishRowChange(unlockedSlots_);
}

int BufferTray::RebuildBufferTrayForDebugRowCount(int rows) {
    // Collected before the cells are recycled, since the jewels are found through their slots.
    // They are then seated from slot 0 in the same order, which also closes gaps; those beyond the
    // last slot are recycled and counted.
    const std::vector<Jewel*> parked = CollectBufferTrayJewels();
    board_.RecycleTrayCells();
    _bufferTrayRows = std::clamp(rows, rules::MinBufferTrayRows, rules::MaxBufferTrayRows);
    CreateMissingSlots();

    int removed = 0;
    for (int index = 0; Jewel * jewel : parked) {
        if (GameCell* slot = Slot(index++)) {
            jewel->SetCurrentCell(slot);
            board_.SnapJewelVisualToCurrentCell(*jewel);
        } else {
            board_.RecycleJewel(*jewel);
            ++removed;
        }
    }
    // Fewer rows can leave fewer slots than were open: 60 open slots cut to 2 rows become 24.
    FinishRowChange(std::min(unlockedSlots_, GetBufferTraySlotCount()));
    return removed;
}

void BufferTray::FinishRowChange(int unlockedSlots) {
    board_.ApplyBoardContainerLayoutForCurrentLevel(GetBufferLayoutHeightForCurrentLevel());
    OpenSlots(unlockedSlots);
    PersistBufferTrayRows();
}

void BufferTray::PersistBufferTrayRows() const {
    // Under tutorial rules the tray has one row, and saving that would replace the player's own
    // row count for later levels.
    if (!IsUnderTutorialRules()) DataManager::SetBufferTrayRows(_bufferTrayRows);
}

}  // namespace brightmere
