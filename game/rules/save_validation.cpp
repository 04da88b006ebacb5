/*
 * Limits a save's open slots to what the tray has, and checks its jewels one by one against the
 * level's starting layout.
 */
#include "game/rules/save_validation.h"

#include <algorithm>
#include <map>

#include "game/rules/tray_layout.h"

namespace brightmere::rules {

int RestoredUnlockedSlots(const LevelProgressSaveData& save, int slotCount, bool allSlotsOpen) {
    if (allSlotsOpen) return slotCount;
    // The minimum is applied last, so it wins: with 24 slots, a saved 30 gives 24 and a saved 0
    // gives 12.
    return std::max(std::min(save.UnlockedBufferSlots, slotCount), InitialUnlockedBufferSlots);
}

bool SaveFitsLevel(const LevelProgressSaveData& save, const Board& start, int usableSlots) {
    if (save.Jewels.size() != start.Jewels().size()) return false;
    std::map<int, int> unplaced;
    for (GridPos at : start.Jewels()) ++unplaced[start.At(at).jewelColorId];

    GridSet taken(start.Bounds());
    for (const SavedJewelPlacement& jewel : save.Jewels) {
        const GridPos at{jewel.GridX, jewel.GridY};
        if (!start.Find(at) || taken.Get(at) || jewel.CellType != static_cast<int>(CellTypeAt(at)))
            return false;
        if (CellTypeAt(at) == CellType::Buffer && SlotIndex(at) >= usableSlots) return false;
        // An unknown colour starts at 0 and fails here. As the totals are equal, no colour can be
        // short either.
        if (--unplaced[jewel.ColorId] < 0) return false;
        taken.Set(at, true);
    }
    return true;
}

}  // namespace brightmere::rules
