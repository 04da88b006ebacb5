// From a level number to a board that can be played: finds the file, clears the old board, and builds the new
// one a few objects a frame. A load ends when the next begins, and with its loader.
#pragma once

#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/tasks/task.h"
#include "game/data/level_progress_save_data.h"

namespace brightmere {

struct LevelParts;

class LevelLoader {
public:
    /// Objects recycled, destroyed, warmed or created in one frame.
    static constexpr int LoadBatchSize = 20;

    explicit LevelLoader(LevelParts& level) : level_(level) {}

    /// How many files the normal set has, counting from 1 up to the first that is missing.
    int GetTotalLevels();
    void InvalidateTotalLevelCountCache() { cachedTotalLevels.reset(); }

    /// The level on the board must have been halted.
    void Load(int levelNumber);
    bool IsLoading() const { return state_ == State::Loading; }
    bool HasFailed() const { return state_ == State::Failed; }
    /// The level whose board is whole: nothing during a load, or after one that failed.
    std::optional<int> BuiltLevel() const;

    /// One of the two is raised for each load that runs to its end, with the level's number.
    Signal<int> onBuilt;
    Signal<int> onFailed;

private:
    enum class State { Empty, Loading, Built, Failed };

    Task<> LoadLevelIndexAsync();
    std::string ResolveAddress();
    Task<> LoadLevelAsync(std::string address);
    Task<> ClearBoardAsync();
    Task<> GenerateBufferTrayAsync();
    Task<> GenerateBoardAsync();
    /// Counts one new object, and rests for a frame after each full batch.
    Task<> TrackBoardGenOpAsync();
    Task<> GenerateBordersAsync();
    /// A save that does not fit the level is deleted.
    bool TryRestoreLevelProgressFromSave(const LevelProgressSaveData& save);

    LevelParts& level_;
    State state_ = State::Empty;
    int levelNumber_ = 0;
    std::optional<int> cachedTotalLevels;
    int opsSinceYield = 0;
    /// The running load ends with it.
    Scope levelLoadCts;
};

}  // namespace brightmere
