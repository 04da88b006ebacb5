// Which file a level number plays. Past the last file, the later files come round again in random order,
// none twice in a round, and a number keeps its file until the player moves on. All state is in the
// preferences.
#pragma once

#include <optional>
#include <vector>

namespace brightmere {

class LevelRandomPool {
public:
    static int ResolveAssetLevelIndex(int displayLevelIndex, int totalLevels);
    static bool IsLinearProgressPhase(int displayLevelIndex, int totalLevels);
    static int GetPoolMaxIndex(int totalLevels) { return totalLevels; }
    /// The next number past the end draws afresh.
    static void ClearDisplayBinding();

private:
    /// A change in the number of files starts a new round.
    static void SyncPoolWithContentTotal(int totalLevels);
    static std::optional<int> TryGetBoundAsset(int displayLevelIndex);
    static void BindAssetToDisplayLevel(int displayLevelIndex, int assetIndex);
    static int DrawFromPool(int totalLevels);
    static std::vector<int> BuildFullPool(int totalLevels);
    /// The full pool when nothing usable is stored.
    static std::vector<int> LoadRemainingPool(int totalLevels);
    static void SaveRemainingPool(const std::vector<int>& remaining);
};

}  // namespace brightmere
