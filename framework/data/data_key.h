// The preference keys of the player's data, and of the experiment values and developer switches.
#pragma once

#include <string>
#include <string_view>

namespace brightmere {

namespace DataKey {

// Saved values are found by these strings, so changing one leaves the values stored under it out
// of reach.
constexpr std::string_view LastLevelIndex = "LastLevelIndex";
constexpr std::string_view LevelRandomPoolRemaining = "LevelRandomPoolRemaining";
constexpr std::string_view LevelRandomBoundDisplayId = "LevelRandomBoundDisplayId";
constexpr std::string_view LevelRandomBoundAssetIndex = "LevelRandomBoundAssetIndex";
constexpr std::string_view LevelRandomPoolSyncedTotal = "LevelRandomPoolSyncedTotal";
constexpr std::string_view LastGameTime = "LastGameTime";
// Reads as the current time when unset, whereas `LastActiveRecordTime` reads as `MinDateTime`.
constexpr std::string_view LastLoginTime = "LastLoginTime";
constexpr std::string_view UserActiveDayList = "UserActiveDayList";
constexpr std::string_view LastActiveRecordTime = "LastActiveRecordTime";
// Also the key that `DataManager` uses for any item type other than the magnet and the broom.
constexpr std::string_view ItemMagicWandCount = "Item_MagicWand";
constexpr std::string_view ItemBroomCount = "Item_Broom";
constexpr std::string_view ItemMagnetCount = "Item_Magnet";
constexpr std::string_view BufferTrayRows = "BufferTrayRows";
// Not a key by itself: `GetLevelProgressKey` adds the level's number.
constexpr std::string_view LevelProgressPrefix = "Data_";

/// Where a level in progress is saved.
inline std::string GetLevelProgressKey(int levelId) {
    // Level 12 gives `Data_12`.
    return std::string(LevelProgressPrefix) + std::to_string(levelId);
}

}  // namespace DataKey

namespace ExpKey {

// These share the preferences with the keys above, so a new string must not repeat one of those,
// nor look like a level's progress key.
constexpr std::string_view BufferUnlock = "BufferUnlock";
constexpr std::string_view JewelPriority = "JewelPriority";
constexpr std::string_view LevelGroup = "LevelGroup";
constexpr std::string_view DebugLoadScene = "DebugLoadScene";
constexpr std::string_view DebugMagnetBulkSwap = "DebugMagnetBulkSwap";
constexpr std::string_view DebugLanguageName = "DebugLanguageName";
constexpr std::string_view DebugLanguageCode = "DebugLanguageCode";

}  // namespace ExpKey

}  // namespace brightmere
