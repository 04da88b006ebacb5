// The tray below the board: its rows of slots, and how many of them the player may use.
#pragma once

#include <vector>

#include "engine/base/object.h"
#include "game/rules/hit_ranking.h"
#include "game/rules/tray_layout.h"

namespace brightmere {

class GameCell;
class Jewel;
class LiveBoard;
struct BoardAssets;

class BufferTray {
public:
    BufferTray(const BoardAssets& assets, LiveBoard& board) : assets_(assets), board_(board) {}

    static int ResolveBufferTrayRowsForLevel(int level);

    /// The previous level's slots must be gone.
    void GenerateBufferTray(int level);
    int GetBufferTrayRowCount() const { return _bufferTrayRows; }
    int GetBufferTraySlotCount() const { return _bufferTrayRows * rules::BufferColumnsPerRow; }
    float GetBufferLayoutHeightForCurrentLevel() const;
    bool IsUnderTutorialRules() const;
    rules::GridOnScreen OnScreen() const;

    /// By its place in tray order; null past the last.
    GameCell* Slot(int index) const;
    /// In tray order.
    std::vector<Jewel*> CollectBufferTrayJewels() const;
    bool HasJewelsInBuffer() const { return !CollectBufferTrayJewels().empty(); }

    /// Runs ahead of the slots' own locks while they are being opened one by one.
    int UnlockedBufferSlots() const { return unlockedSlots_; }
    void SetUnlockedBufferSlots(int count) { unlockedSlots_ = count; }
    /// Opens the first `count` slots at once, or all of them in the experiment that does without unlocking.
    void OpenSlots(int count);

    /// For the debug panel; no jewel may be in flight. Rebuilding answers how many jewels found no slot and
    /// were removed from the level.
    void AddRow();
    int RebuildBufferTrayForDebugRowCount(int rows);

private:
    void ApplyBufferContainerSizeForCurrentRows() const;
    int CountBufferTrayRowsFromCells() const;
    void RepositionExistingBufferTrayCells(int rows) const;
    void CreateMissingSlots();
    void ApplyExperimentBufferUnlockIfEnabled();
    void PersistBufferTrayRows() const;
    void RefreshBufferVisuals() const;
    void FinishRowChange(int unlockedSlots);

    const BoardAssets& assets_;
    LiveBoard& board_;
    int level_ = 0;
    int _bufferTrayRows = rules::MinBufferTrayRows;
    int unlockedSlots_ = rules::InitialUnlockedBufferSlots;
};

}  // namespace brightmere
