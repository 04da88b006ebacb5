// The experiment values that change the game, and the debug panel's switches.
#pragma once

#include <optional>

namespace brightmere {

/// An override lasts for the run and is never stored; a value outside its range clears it.
class ExpManager {
public:
    /// The order in which a selection moves: 0, 1 or 2, though the stored value is not checked.
    static int JewelPriority();
    static void SetJewelPriority(int group);
    static std::optional<int> DebugJewelPriorityOverride();
    static void SetDebugJewelPriorityOverride(std::optional<int> group);

    /// Which set of level files is played: 0 or 1.
    static int LevelGroup();
    static void SetLevelGroup(int group);
    static std::optional<int> DebugLevelGroupOverride();
    static void SetDebugLevelGroupOverride(std::optional<int> group);

    /// Whether the whole tray is open from the start.
    static bool BufferUnlock();
    static void SetBufferUnlock(bool on);

    /// Whether a curtain covers the loading of a level.
    static bool DebugLoadScene();
    static void SetDebugLoadScene(bool on);
    static bool DebugMagnetBulkSwap();
    static void SetDebugMagnetBulkSwap(bool on);
};

}  // namespace brightmere
