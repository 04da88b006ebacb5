// Which colours have had their celebration and their tray slots in this level, or need none.
#pragma once

#include <set>

namespace brightmere {

struct ColorProgress {
    std::set<int> completedColors;
    /// Complete before the player did anything, so they earn nothing.
    std::set<int> bufferUnlockSkipForInitiallyCompleteColors;
};

}  // namespace brightmere
