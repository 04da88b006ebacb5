// Which colours have had their celebration and their tray slots in this level, or need none.
#pragma once

#include <set>
#include <span>
#include <vector>

namespace brightmere {

struct ColorProgress {
    std::set<int> completedColors;
    /// Complete before the player did anything, so they earn nothing.
    std::set<int> bufferUnlockSkipForInitiallyCompleteColors;

    void ExportProgressState(std::vector<int>& completed, std::vector<int>& skip) const {
        completed.assign(completedColors.begin(), completedColors.end());
        skip.assign(bufferUnlockSkipForInitiallyCompleteColors.begin(),
                    bufferUnlockSkipForInitiallyCompleteColors.end());
    }

    void RestoreProgressState(std::span<const int> completed, std::span<const int> skip) {
        completedColors = {completed.begin(), completed.end()};
        bufferUnlockSkipForInitiallyCompleteColors = {skip.begin(), skip.end()};
    }
};

}  // namespace brightmere
