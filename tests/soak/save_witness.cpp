/*
 * Keeps for the level, the boosters, the settings and the board a set of the states in which the
 * next process may find them. `See` widens a set and `SeeKept` narrows it to one state. The
 * constructor loads the sets of the run before, the first `See` of each thing checks against them,
 * and `Testify` stores the new ones. `Look` has to come first, since `SeeWritten` does nothing
 * until it has seen something.
 */
#include "tests/soak/save_witness.h"

#include <algorithm>
#include <fstream>

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/engine.h"
#include "flow/procedures/game_procedure.h"
#include "framework/data/data_manager.h"
#include "framework/data/status_module.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "game/progress/game_session_stats.h"

namespace brightmere::testing {
namespace {

/// Stands for the starting layout of a level that has been reached but not yet seen.
constexpr const char* Untouched = "untouched";

std::string LevelNow() {
    return std::to_string(DataManager::LevelId());
}

// One string for all counts, so a save that keeps one booster's count but loses another's doesn't
// match.
std::string BoostersNow() {
    std::string counts;
    for (const ItemType type : AllItemTypes)
        counts += fmt::format("{} {} ", ToString(type), DataManager::GetBoosterCount(type));
    return counts;
}

std::string SettingsNow() {
    return fmt::format("music {} sound {} vibration {}", StatusModule::MusicState(),
                       StatusModule::SoundState(), StatusModule::VibrateState());
}

/// A letter for each jewel and a dot for each empty cell of the picture.
std::string LayoutOf(const LevelManager& level) {
    std::string layout;
    bool isUntouched = true;
    for (const auto& cell : level.AllCells()) {
        // The tray grows once the first guide is over.
        if (cell->Type() == CellType::Buffer && cell->IsEmpty()) continue;
        const int color = cell->IsEmpty() ? NoColor : cell->OccupyingJewel()->ColorId();
        // Color 1 becomes 'A' and color 2 becomes 'B', since '@' comes just before 'A'. Skipped
        // tray cells leave no mark, so a jewel in the tray counts by its color and order but not
        // by its slot.
        layout += color == NoColor ? '.' : static_cast<char>('@' + color);
        isUntouched &= color == level.CurrentLevelData()->InitialColorAt(cell->GridPosition());
    }
    return isUntouched ? Untouched : layout;
}

}  // namespace

SaveWitness::SaveWitness(std::filesystem::path file) : file_(std::move(file)) {
    // Without a file the sets stay empty, which permits any state. A file that isn't valid JSON
    // makes the constructor throw.
    if (std::ifstream testimony{file_}) nlohmann::json::parse(testimony).get_to(permitted_);
}

std::optional<SaveWitness::Board> SaveWitness::LiveBoard() {
    const LevelManager* level = LevelManager::Instance();
    const GameProcedure* game = GameProcedure::Instance();
    if (!level || !game || game->IsGameCompleteStage()) return std::nullopt;
    if (level->IsLevelLoading() || !level->IsBoardReadyForGameplay()) return std::nullopt;
    return Board{LayoutOf(*level), GameSessionStats::PlayerBatchMoveCount(),
                 !GameController::Instance()->IsAnyJewelMoving()};
}

void SaveWitness::Look() {
    // Of two levels that the run before permits, its boards belong to the lower.
    if (seen_.empty()) {
        // If levels 5 and 6 are permitted and 6 is found, `level_` starts at 5, and the comparison
        // below then sees a change and permits just an untouched board. If 5 is found, the old
        // boards stay permitted. This must precede the `SeeKept` for the level, which cuts the set
        // down to the level found.
        level_ = DataManager::LevelId();
        for (const std::string& level : permitted_["level"]) level_ = std::min(level_, std::stoi(level));
    }
    SeeKept("level", LevelNow());
    SeeKept("boosters", BoostersNow());
    See("settings", SettingsNow());
    if (std::exchange(level_, DataManager::LevelId()) != DataManager::LevelId())
        permitted_["board"] = {Untouched};

    FollowBoard(LiveBoard());
    const bool isPaused = Engine::Current().IsPaused();
    // The exchange records the pause on every look, so the lines below run once for each pause, at
    // the first look that sees it.
    if (std::exchange(wasPaused_, isPaused) || !isPaused) return;
    SeeKept("settings", SettingsNow());
    // A board still in motion narrows nothing, and its earlier states stay permitted.
    if (board_ && board_->isAtRest) SeeKept("board", board_->layout);
}

void SaveWitness::FollowBoard(const std::optional<Board>& board) {
    const std::optional<Board> before = std::exchange(board_, board);
    const bool hasLeft = !GameProcedure::Instance();
    // A resting board counts as kept once the player moves on from it or leaves. When the count
    // goes from 3 to 4, the set shrinks to the layout after move 3, and the present layout is then
    // added to it.
    if (before && before->isAtRest && (hasLeft || (board && board->moves > before->moves)))
        SeeKept("board", before->layout);
    if (!board) return;
    // The move count falls only when the level begins again, say from 7 to 0. The layouts from
    // before the replay are then no longer permitted.
    const bool isReplay = before && board->moves < before->moves;
    isReplay ? SeeKept("board", board->layout) : See("board", board->layout);
}

void SaveWitness::See(const std::string& thing, const std::string& state) {
    std::set<std::string>& permitted = permitted_[thing];
    // True once for each thing in a process. The inherited states are checked and then dropped, so
    // that the set afterwards describes this run alone.
    if (seen_.insert(thing).second) {
        if (!permitted.empty() && !permitted.contains(state))
            throw std::runtime_error(fmt::format("{}: found \"{}\", not one of {}", thing, state, permitted));
        permitted.clear();
    }
    permitted.insert(state);
}

void SaveWitness::SeeKept(const std::string& thing, const std::string& state) {
    // Goes first, because the assignment below would otherwise replace the inherited states
    // unchecked.
    See(thing, state);
    permitted_[thing] = {state};
}

void SaveWitness::SeeWritten() {
    // A `See` before the first `Look` would fill `seen_`, and `Look` would then skip working out
    // its starting `level_`.
    if (seen_.empty() || !Engine::Exists()) return;
    See("level", LevelNow());
    See("boosters", BoostersNow());
    See("settings", SettingsNow());
}

void SaveWitness::Testify() {
    SeeWritten();
    if (!seen_.empty() && Engine::Exists()) {
        // A replay, which begins in the pause, deletes the save before the board shows it.
        const GameProcedure* game = GameProcedure::Instance();
        if (board_ && game && !game->IsInPlayState()) See("board", Untouched);
    }
    // Written even if nothing has been seen, which passes the testimony of the run before on
    // unchanged.
    std::ofstream(file_) << nlohmann::json(permitted_);
}

}  // namespace brightmere::testing
