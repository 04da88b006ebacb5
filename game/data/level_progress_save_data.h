// The record that keeps a level in progress: where every jewel lies, and the figures of the attempt.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brightmere {

struct SavedJewelPlacement {
    int ColorId = 0;
    int CellType = 0;
    int GridX = 0;
    int GridY = 0;

    friend bool operator==(const SavedJewelPlacement&, const SavedJewelPlacement&) = default;
};

struct LevelProgressSaveData {
    int LevelId = 0;
    int CompletedCount = 0;
    int TotalCount = 0;
    int PlayerBatchMoveCount = 0;
    int JewelCompleteTransitionCount = 0;
    float GamePlayUnscaledSeconds = 0;
    bool HasPlayerStartedTiming = false;
    bool IsTimingActive = false;
    float IdleUnscaledSeconds = 0;
    int MagicUseCount = 0;
    int BroomUseCount = 0;
    int MagnetUseCount = 0;
    int UnlockedBufferSlots = 0;
    std::vector<int> CompletedColors;
    std::vector<int> BufferUnlockSkipColors;
    std::vector<SavedJewelPlacement> Jewels;

    /// Nothing when the text is not such a record.
    static std::optional<LevelProgressSaveData> FromJson(std::string_view text);

    std::string ToJson() const;

    friend bool operator==(const LevelProgressSaveData&, const LevelProgressSaveData&) = default;
};

}  // namespace brightmere
