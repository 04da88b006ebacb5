/*
 * Plans tray moves without changing the board. Both planners list the parked jewels in tray order,
 * rearrange that list, and let Seat pair its entries with the unlocked slots from the first one
 * on, which is what leaves no gaps.
 */
#include "game/rules/tray_packing.h"

#include <algorithm>

#include "game/rules/tray_layout.h"

namespace brightmere::rules {
namespace {

std::vector<GridPos> Occupied(const Board& board, std::vector<GridPos> slots) {
    std::erase_if(slots, [&](GridPos at) { return board.At(at).IsEmpty(); });
    return slots;
}

std::vector<Move> Seat(std::span<const GridPos> jewels, std::span<const GridPos> slots) {
    // There must be a slot for each jewel, because the loop indexes both lists alike.
    assert(jewels.size() <= slots.size());
    std::vector<Move> plan;
    plan.reserve(jewels.size());
    for (std::size_t i = 0; i < jewels.size(); ++i) plan.push_back({jewels[i], slots[i]});
    return plan;
}

}  // namespace

std::vector<GridPos> GetSortedUnlockedBufferCells(const Board& board) {
    std::vector<GridPos> slots;
    for (int index = 0; index < MaxBufferTraySlots; ++index) {
        // Find gives null for slots that a smaller tray does not have, so the loop can run to the
        // largest tray's size.
        const Cell* slot = board.Find(SlotPosition(index));
        if (slot && slot->IsUsableSlot()) slots.push_back(slot->at);
    }
    return slots;
}

int CountFreeSlots(const Board& board) {
    return static_cast<int>(std::ranges::count_if(GetSortedUnlockedBufferCells(board),
                                                  [&](GridPos at) { return board.At(at).IsEmpty(); }));
}

std::vector<Move> PlanTrayInsertion(const Board& board, std::span<const GridPos> incoming) {
    assert(!incoming.empty());
    const auto slots = GetSortedUnlockedBufferCells(board);
    auto jewels = Occupied(board, slots);
    const int colorId = board.At(incoming.front()).jewelColorId;
    const auto lastOfColor = std::find_if(jewels.rbegin(), jewels.rend(),
                                          [&](GridPos at) { return board.At(at).jewelColorId == colorId; });
    // The base of the reverse iterator is the place just behind the jewel found. Colours 1 2 2 3
    // with a 2 arriving become 1 2 2 2 3; a colour not yet in the tray goes to the end.
    jewels.insert(lastOfColor == jewels.rend() ? jewels.end() : lastOfColor.base(), incoming.begin(),
                  incoming.end());
    return Seat(jewels, slots);
}

std::vector<Move> PlanTrayCompaction(const Board& board, bool groupByColor) {
    const auto slots = GetSortedUnlockedBufferCells(board);
    auto jewels = Occupied(board, slots);
    if (groupByColor)
        std::ranges::stable_sort(jewels, {}, [&](GridPos at) { return board.At(at).jewelColorId; });
    // Jewels that already fill the leading slots in this order need no moves, and an empty tray
    // ends here too.
    if (std::equal(jewels.begin(), jewels.end(), slots.begin())) return {};
    return Seat(jewels, slots);
}

}  // namespace brightmere::rules
