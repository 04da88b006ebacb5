/*
 * Prepares the files that a benchmark's player starts from, and tells from a game state whether
 * play has begun or which button leads there. Profile writes preferences and, when given a board,
 * level files into its scratch directory, and keeps their paths in the options. The board is
 * computed cell by cell, one function giving the finished picture and another the jewel that lies
 * there at the start.
 */
#include "tools/bench/profile.h"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/guide_flags.h"
#include "framework/data/data_manager.h"

namespace brightmere::bench {
namespace {

constexpr int LargeBlocks = 4;
constexpr int SmallBlocks = 8;
/// More than the hints point out, so that the board can rest.
constexpr int ExchangedRunLength = 4;
/// Every booster is unlocked by then.
constexpr int BoardLevel = 18;
constexpr int BoostersInStock = 9;

// Colours count from 1. With side 16, cell (9, 5) is in row 1 of 4 and the right half, which gives
// 1 + 2 + 1 = 4; cell (9, 13) is in row 3 and the third quarter, which gives 1 + 4 + 4 + 2 = 11.
int SeatColor(int side, GridPos at) {
    const int row = at.y * 4 / side;
    return 1 + (row < 2 ? row * 2 + at.x * 2 / side : LargeBlocks + (row - 2) * 4 + at.x * 4 / side);
}

int JewelColor(const Board& board, GridPos at) {
    const int seat = SeatColor(board.side, at);
    // Pairs 1 with 2, 3 with 4 and so on, so an exchange goes both ways and keeps the counts
    // equal.
    const int neighbour = seat % 2 == 1 ? seat + 1 : seat - 1;
    // With side 16, columns 0 to 3 and 8 to 11 of the first row swap colours 1 and 2.
    if (board.start == Start::NearlySolved)
        return at.y == 0 && at.x % (board.side / 2) < ExchangedRunLength ? neighbour : seat;
    if (board.start == Start::WithGap && seat == 2) return NoColor;
    if (seat <= LargeBlocks) return neighbour;
    // Two cells at the same place in two blocks get different colours, so each colour keeps its count.
    const int blockSide = board.side / 4;
    // With side 16, cell (9, 13) has seat 11 and lies at (1, 1) in its block: (11 + 2 + 3) % 8 =
    // 0, so it gets colour 5. The result stays within 5 to 12.
    return 1 + LargeBlocks + (seat + at.x % blockSide * 2 + at.y % blockSide * 3) % SmallBlocks;
}

nlohmann::json LevelFile(const Board& board) {
    nlohmann::json level{{"grid", {{"width", board.side}, {"height", board.side}}}};
    // Indexed by row, then column; the JSON arrays grow as they are filled.
    for (GridPos at; at.y < board.side; ++at.y) {
        for (at.x = 0; at.x < board.side; ++at.x) {
            level["completeBoard"][at.y][at.x] = SeatColor(board.side, at);
            level["initialBoard"][at.y][at.x] = JewelColor(board, at);
        }
    }
    return level;
}

nlohmann::json PreferencesFile(int level) {
    using namespace GameplayGuideConsts::PreferenceKey;
    nlohmann::json preferences{
        {DataKey::LastLevelIndex, level}, {Level1GuideCompleted, 1}, {Level2ZoomGuideCompleted, 1}};
    for (const ItemType booster : AllItemTypes) {
        preferences[BoosterUnlockPersistence::RewardClaimedKey(booster)] = 1;
        preferences[BoosterUnlockPersistence::UseTutorialDoneKey(booster)] = 1;
        preferences[DataManager::GetBoosterPrefsKey(booster)] = BoostersInStock;
    }
    return preferences;
}

}  // namespace

// With side 16, block 3 gives (8 + 4, 4 + 2) = (12, 6), a cell of colour 4.
GridPos Board::MiddleOfBlock(int block) const {
    return {block % 2 * side / 2 + side / 4, block / 2 * side / 4 + side / 8};
}

// `dir_` is declared before `options_`, so its path exists when the options are made.
Profile::Profile(std::optional<Board> board)
    : options_{.dataDir = dir_.Path() / "data", .prefsFile = dir_.Path() / "preferences.json"} {
    std::ofstream(*options_.prefsFile) << PreferencesFile(board ? BoardLevel : 1);
    if (!board) return;
    options_.levelsDir = dir_.Path() / "levels";
    std::filesystem::create_directory(*options_.levelsDir);
    const std::string level = LevelFile(*board).dump();
    // The same board stands under every number up to the level set in the preferences.
    for (int number = 1; number <= BoardLevel; ++number)
        std::ofstream(*options_.levelsDir / fmt::format("level-{}.json", number)) << level;
}

bool IsPlaying(const drive::GameState& state) {
    return state.stage == "GamePlayState" && state.board && state.popups.empty() && !state.ad;
}

// Takes the first match in the order of the state's buttons, not of `Ways`. Without one, callers
// wait and look again.
std::optional<Vec2> WayIntoPlay(const drive::GameState& state) {
    constexpr std::array<std::string_view, 5> Ways{"PrivacyDialog.MainButton", "HomePanel.NextLevelBtn",
                                                   "SuccessPanel.NextLevelBtn", "RateDialog.m_CloseBtn",
                                                   "Ad.Close"};
    for (const drive::ButtonState& button : state.buttons) {
        if (button.enabled && std::ranges::count(Ways, button.name) > 0) return button.at;
    }
    return std::nullopt;
}

}  // namespace brightmere::bench
