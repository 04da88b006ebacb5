/*
 * Maps the number a player sees to the number of a file. Up to the last file the two are equal;
 * beyond it, a file is drawn from a stored pool and bound to the number, so that asking again
 * gives the same answer. The pool, the binding and the file total they were made for live in the
 * preferences, and a changed total resets both.
 */
#include "game/levels/level_random_pool.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/runtime/random.h"
#include "framework/data/data_key.h"
#include "game/data/const.h"
#include "game/data/json_fields.h"

namespace brightmere {

int LevelRandomPool::ResolveAssetLevelIndex(int displayLevelIndex, int totalLevels) {
    if (totalLevels < 1) return 1;
    // Done ahead of the linear check, so a new total is noticed even while the player is still
    // among the first files.
    SyncPoolWithContentTotal(totalLevels);
    // Zero and negative numbers play file 1.
    if (IsLinearProgressPhase(displayLevelIndex, totalLevels)) return std::max(displayLevelIndex, 1);
    // The pool would be empty here, so the last file is played each time.
    if (totalLevels < Const::LevelRandomPoolMinIndex) return totalLevels;
    if (const auto bound = TryGetBoundAsset(displayLevelIndex)) return *bound;

    // The two writes belong together: a draw kept without its binding would use up another file
    // when the same number is asked for again.
    const Preferences::Transaction drawAndBinding;
    const int drawn = DrawFromPool(totalLevels);
    BindAssetToDisplayLevel(displayLevelIndex, drawn);
    return drawn;
}

bool LevelRandomPool::IsLinearProgressPhase(int displayLevelIndex, int totalLevels) {
    return totalLevels > 0 && displayLevelIndex <= totalLevels;
}

void LevelRandomPool::SyncPoolWithContentTotal(int totalLevels) {
    if (Preferences::GetInt(DataKey::LevelRandomPoolSyncedTotal) == totalLevels) return;
    const Preferences::Transaction newRound;
    Preferences::SetInt(DataKey::LevelRandomPoolSyncedTotal, totalLevels);
    SaveRemainingPool(BuildFullPool(totalLevels));
    ClearDisplayBinding();
}

std::optional<int> LevelRandomPool::TryGetBoundAsset(int displayLevelIndex) {
    if (Preferences::GetInt(DataKey::LevelRandomBoundDisplayId) != displayLevelIndex) return std::nullopt;
    const int bound = Preferences::GetInt(DataKey::LevelRandomBoundAssetIndex);
    // There is no check against the total, because a change of total has already cleared the
    // binding.
    return bound >= Const::LevelRandomPoolMinIndex ? std::optional(bound) : std::nullopt;
}

// There is one binding at a time, and a new one replaces the last.
void LevelRandomPool::BindAssetToDisplayLevel(int displayLevelIndex, int assetIndex) {
    Preferences::SetInt(DataKey::LevelRandomBoundDisplayId, displayLevelIndex);
    Preferences::SetInt(DataKey::LevelRandomBoundAssetIndex, assetIndex);
    Preferences::Save();
}

void LevelRandomPool::ClearDisplayBinding() {
    Preferences::DeleteKey(DataKey::LevelRandomBoundDisplayId);
    Preferences::DeleteKey(DataKey::LevelRandomBoundAssetIndex);
    Preferences::Save();
}

int LevelRandomPool::DrawFromPool(int totalLevels) {
    std::vector<int> remaining = LoadRemainingPool(totalLevels);
    // There is an entry to draw, since the caller has turned away totals below the pool's first
    // index and loading refills an empty pool.
    const auto entry = remaining.begin() + Random::Range(0, static_cast<int>(remaining.size()));
    const int drawn = *entry;
    remaining.erase(entry);
    SaveRemainingPool(remaining);
    return drawn;
}

std::vector<int> LevelRandomPool::BuildFullPool(int totalLevels) {
    std::vector<int> pool;
    // Both ends are included: a first index of 10 and a total of 12 give 10, 11 and 12.
    for (int index = Const::LevelRandomPoolMinIndex; index <= GetPoolMaxIndex(totalLevels); ++index)
        pool.push_back(index);
    return pool;
}

std::vector<int> LevelRandomPool::LoadRemainingPool(int totalLevels) {
    std::vector<int> remaining;
    try {
        json_fields::Read(nlohmann::json::parse(Preferences::GetString(DataKey::LevelRandomPoolRemaining)),
                          remaining);
    } catch (const std::exception&) {
        return BuildFullPool(totalLevels);
    }
    // Indices outside the current range are dropped, as they have no place in the pool.
    std::erase_if(remaining,
                  [&](int index) { return index < Const::LevelRandomPoolMinIndex || index > totalLevels; });
    // Drawing the last entry stores an empty list, and the next draw starts a new round here.
    return remaining.empty() ? BuildFullPool(totalLevels) : remaining;
}

void LevelRandomPool::SaveRemainingPool(const std::vector<int>& remaining) {
    Preferences::SetString(DataKey::LevelRandomPoolRemaining, nlohmann::json(remaining).dump());
    Preferences::Save();
}

}  // namespace brightmere
