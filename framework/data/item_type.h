// The three boosters.
#pragma once

#include <array>
#include <string_view>

namespace brightmere {

// Lists the boosters; each value is also an index into the names, so the two must keep the same
// order.
enum class ItemType { MagicWand = 0, Broom = 1, Magnet = 2 };

constexpr std::array<ItemType, 3> AllItemTypes{ItemType::MagicWand, ItemType::Broom, ItemType::Magnet};

constexpr std::array<std::string_view, 3> EnumNames(ItemType) {
    return {"MagicWand", "Broom", "Magnet"};
}

constexpr std::string_view ToString(ItemType type) {
    // A value cast from outside 0 to 2 throws std::out_of_range.
    return EnumNames(type).at(static_cast<size_t>(type));
}

}  // namespace brightmere
