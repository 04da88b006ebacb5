/*
 * Checks the level builder twice over: on small sources written for one test, where the exact
 * output or refusal is known, and on the shipped levels, which have to meet rules of play. Build
 * runs the small sources through a scratch folder. For the shipped levels the fixture parses the
 * built boards into Level, which works out what a tap would lift and how large a cell is on
 * screen, and the tests measure those groups against what the lessons and the difficulty need.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/pack/scratch_game_res.h"
#include "tools/pack/files.h"
#include "tools/pack/levels/scramble.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const fs::path GameRes = fs::path(BRIGHTMERE_SOURCE_DIR) / "GameRes";

/// Builds a GameRes folder that holds a palette of two colours and these sources, by path below Levels/.
std::vector<BuiltAsset> Build(const std::map<std::string, std::string>& sources) {
    // The folder lasts until the function returns, by which time BuildLevels has read it and the
    // assets are in memory.
    const testing::ScratchGameRes scratch;
    // Sources write a colour by its key, while the built boards hold its id, so R turns into 5 and
    // B into 12.
    scratch.Write("palette.json", R"([{"id": 5, "key": "R", "hex": "#E8333F"},
                                      {"id": 12, "key": "B", "hex": "#2C7BF0"}])");
    for (const auto& [name, text] : sources) scratch.Write("Levels/" + name, text);
    return BuildLevels(scratch.Path());
}

TEST(LevelBuild, WritesBothSetsAtTheirAddresses) {
    // The first source has Windows line ends, a comment and a blank line, none of which may reach
    // the board. The second borrows the picture of the Normal level with the same number and gives
    // a start of its own.
    const auto assets = Build({
        {"Normal/level-1.txt", "# A note\r\ntitle: Flag\r\ndifficulty: 2\r\n\r\npicture:\r\nRRB\r\n..B\r\n"},
        {"Normal_B/level-1.txt", "picture: normal\nstart:\nRBR\n..B\n"},
    });

    ASSERT_EQ(assets.size(), 2u);
    EXPECT_EQ(assets[0].address, "level-1_level");
    // A dot becomes -1 in both boards. The first source gives no start, so the builder deals one;
    // with two reds and two blues, swapping the colours is the one layout that leaves no jewel on
    // its own seat.
    EXPECT_EQ(json::parse(assets[0].bytes), json::parse(R"({
        "id": 1, "difficulty": 2, "grid": {"width": 3, "height": 2},
        "colors": [{"id": 12, "hex": "#2C7BF0", "count": 2}, {"id": 5, "hex": "#E8333F", "count": 2}],
        "completeBoard": [[5, 5, 12], [-1, -1, 12]], "initialBoard": [[12, 12, 5], [-1, -1, 5]]})"));
    EXPECT_EQ(assets[1].address, "Normal_B_level-1_level");
    EXPECT_EQ(json::parse(assets[1].bytes)["initialBoard"], json::parse("[[5, 12, 5], [-1, -1, 12]]"));
}

TEST(LevelBuild, RefusesABadSourceNamingTheFileAndTheRow) {
    const std::pair<std::string, std::string> cases[] = {
        {"picture:\nRB\nRBB\n", ":3: row 2 is 3 wide"},
        {"picture:\nRB\nR?\n", ":3: row 2 uses '?'"},
        {"picture:\nRR\n", ":2: a level needs a picture of two colours"},
        {"RB\n", ":1: a row must follow"},
        {"picture: normal\n", ":1: \"picture: normal\" has no meaning"},
        {"patch: 0\n", ":1: \"patch\" must be a whole number"},
        {"seed: 1\nseed: 2\n", ":2: \"seed\" is given twice"},
        {"picture:\nRB\nstart:\nBR\nBR\n", ":5: the start must be 2 x 1"},
        {"picture:\nRB\nRB\nstart:\nB.\nBR\n", ":5: row 1 of the start leaves a cell without"},
        {"picture:\nR.\nRB\nstart:\nBR\nRR\n", ":5: row 1 of the start has a jewel outside"},
        {"picture:\nRB\nRB\nstart:\nBR\nBB\n", ":6: row 2 of the start has more 'B'"},
        {"picture:\nRB\nstart:\nRB\n", ": every row starts solved"},
        {"keep: 1\npicture:\nRB\n", ": every row starts solved"},
    };
    for (const auto& sample : cases) {
        const auto build = [&] { Build({{"Normal/level-1.txt", sample.first}}); };
        EXPECT_THAT(build, ThrowsMessage<PackError>(HasSubstr("level-1.txt" + sample.second)));
    }
}

TEST(LevelBuild, RefusesAFileThatTheGameWouldNeverLoad) {
    const std::string source = "picture:\nRB\n";
    // One leaves a gap after level 1, one pads its number with a zero, and one has no Normal level
    // of the same number beside it.
    for (const char* name : {"Normal/level-3.txt", "Normal/level-02.txt", "Normal_B/level-2.txt"}) {
        const auto build = [&] { Build({{"Normal/level-1.txt", source}, {name, source}}); };
        EXPECT_THAT(build, ThrowsMessage<PackError>(HasSubstr(name)));
    }
}

// Players' saved games rest on the layouts, so these must not drift with the compiler or the code.
TEST(Scramble, DealsFixedPatchesForASeedAndKeepsDetails) {
    // Six keys make a row, and the dot at the end is a cell outside the picture, which stays last
    // in both results.
    const KeyGrid picture{6,
                          "RRRRBB"
                          "RKRRBB"
                          "YYYYBB"
                          "YYYYB."};
    // The single K is a detail of one cell and stays at index 7. The next call keeps no details,
    // and there K ends up at index 15.
    EXPECT_EQ(Scramble(picture, {.seed = 1, .patchCells = 4, .keptDetailCells = 1}).keys,
              "YYYBYYYKBBRYYRBBRRRRBBR.");
    EXPECT_EQ(Scramble(picture, {.seed = 2, .patchCells = 4}).keys, "YYYYRRYYYYRRBBBKRRBBBBR.");
}

// One built level. Both boards are indexed [y][x] and have the same shape, with -1 in both where
// there is no cell; a group holds its cells the other way round, as (x, y).
struct Level {
    using Board = std::vector<std::vector<int>>;
    using Group = std::set<std::pair<int, int>>;

    Board seats;
    Board jewels;

    // Reads the first row, so the board must not be empty.
    int Width() const { return static_cast<int>(seats[0].size()); }
    int Height() const { return static_cast<int>(seats.size()); }

    bool IsLoose(int x, int y) const {
        // The bounds are tested before the boards are read, so callers may ask about neighbours
        // beyond the edge. A hole is -1 in both boards and therefore never counts as loose.
        return x >= 0 && y >= 0 && x < Width() && y < Height() && jewels[y][x] != seats[y][x];
    }

    /// What a tap at (x, y) lifts, as (x, y) pairs.
    Group GroupAt(int x, int y, Group found = {}) const {
        // A flood fill in which `found` is both the result and the record of visited cells. The
        // scan below meets (x, y) itself again, and the failed emplace stops it there. Diagonal
        // neighbours belong to the group too. A cell that is not loose gives an empty group.
        if (!IsLoose(x, y) || !found.emplace(x, y).second) return found;
        for (int ny = y - 1; ny <= y + 1; ++ny) {
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                if (IsLoose(nx, ny) && jewels[ny][nx] == jewels[y][x])
                    found = GroupAt(nx, ny, std::move(found));
            }
        }
        return found;
    }

    std::set<Group> Groups() const {
        std::set<Group> groups;
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                // Each cell of a group yields the same set, so a group of seven is built seven
                // times and kept once.
                if (IsLoose(x, y)) groups.insert(GroupAt(x, y));
            }
        }
        return groups;
    }

    /// In canvas units, on screens from 9:21 to 3:4.
    std::vector<double> CellSizes(double trayHeight) const {
        std::vector<double> sizes;
        for (const auto& [width, height] : {std::pair(1080.0, 2520.0), {1080.0, 1920.0}, {1440.0, 1920.0}}) {
            // The width left for the board never falls below 1000: a 1080 screen gets 1000 rather
            // than 980, a 1440 one gets 1340. The smaller of the two quotients is the cell that
            // fits both ways.
            const double boardWidth = std::max(width - 100, 1000.0);
            sizes.push_back(std::min(boardWidth / Width(), (height - 713 - trayHeight) / Height()));
        }
        return sizes;
    }
};

class ShippedLevels : public ::testing::Test {
protected:
    void SetUp() override {
        for (const BuiltAsset& asset : BuildLevels(GameRes)) {
            const json file = json::parse(asset.bytes);
            levels_[asset.address] = {file["completeBoard"].get<Level::Board>(),
                                      file["initialBoard"].get<Level::Board>()};
        }
    }

    std::map<std::string, Level> levels_;
};

TEST_F(ShippedLevels, HaveAJewelForEverySeatAndStartMostlyWrong) {
    // The tests below fetch levels up to 60 by address with at(), which throws when one is
    // missing.
    EXPECT_TRUE(levels_.contains("level-60_level"));
    EXPECT_GE(levels_.size(), 80u);
    for (const auto& [address, level] : levels_) {
        // Multisets compare how many jewels there are of each colour, wherever they lie. A seat
        // left without a jewel would add a -1 to one side.
        std::multiset<int> seats, jewels;
        int loose = 0;
        for (int y = 0; y < level.Height(); ++y) {
            for (int x = 0; x < level.Width(); ++x) {
                if (level.seats[y][x] == -1) continue;
                seats.insert(level.seats[y][x]);
                jewels.insert(level.jewels[y][x]);
                loose += level.IsLoose(x, y);
            }
        }
        EXPECT_EQ(jewels, seats) << address;
        // Strictly more than half: of 100 seats, 50 loose ones fail and 51 pass.
        EXPECT_GT(2 * loose, std::ssize(seats)) << address;
    }
}

TEST_F(ShippedLevels, LaterOnesHaveMoreAndSmallerGroups) {
    // Gives the number of groups in a range of levels and the mean number of jewels in one. Both
    // ranges below span ten levels, so their totals can be compared directly.
    const auto tally = [&](int first, int last) {
        double groups = 0, jewels = 0;
        for (int number = first; number <= last; ++number) {
            for (const Level::Group& group : levels_.at(fmt::format("level-{}_level", number)).Groups()) {
                ++groups;
                jewels += static_cast<double>(group.size());
            }
        }
        return std::pair(groups, jewels / groups);
    };
    const auto [earlyGroups, earlySize] = tally(1, 10);
    const auto [lateGroups, lateSize] = tally(51, 60);
    EXPECT_GT(lateGroups, 4 * earlyGroups);
    EXPECT_LT(lateSize, 0.85 * earlySize);
    EXPECT_GT(lateSize, 8) << "a tap should still lift a handful";
}

TEST_F(ShippedLevels, KeepApartColoursThatLookAlikeToTheColourBlind) {
    const std::pair<std::string, std::string> lookAlikes[] = {
        {"silver", "teal"},   {"silver", "pink"},   {"silver", "lilac"}, {"pink", "teal"},
        {"lilac", "teal"},    {"lilac", "sky"},     {"yellow", "lime"},  {"red", "caramel"},
        {"green", "caramel"}, {"slate", "magenta"}, {"blue", "violet"},  {"wine", "pine"},
        {"wine", "brown"},
    };
    // The pairs go by name and the boards by id. Looking a name up with at() makes a colour that
    // is gone from the palette fail the test instead of passing unnoticed.
    std::map<std::string, int> ids;
    for (const json& color : json::parse(ReadFile(GameRes / "palette.json"))) {
        ids[color["name"].get<std::string>()] = color["id"].get<int>();
    }
    for (const auto& [address, level] : levels_) {
        std::set<int> used;
        // The seats are enough, since the jewels are the same colours in other places.
        for (const auto& row : level.seats) used.insert(row.begin(), row.end());
        for (const auto& [one, other] : lookAlikes) {
            EXPECT_FALSE(used.contains(ids.at(one)) && used.contains(ids.at(other)))
                << address << " has both " << one << " and " << other;
        }
    }
}

TEST_F(ShippedLevels, FirstIsSolvedByTappingWhereTheGuidePoints) {
    constexpr int Red = 5, Blue = 12;
    const Level& level = levels_.at("level-1_level");
    ASSERT_EQ(level.Groups().size(), 2u);

    for (const Level::Group& group : level.Groups()) {
        // A group's pair is (x, y) and the board wants [y][x], hence second before first.
        const int color = level.jewels[group.begin()->second][group.begin()->first];
        ASSERT_THAT(color, ::testing::AnyOf(Red, Blue));
        EXPECT_GE(group.size(), 7u);
        EXPECT_LE(group.size(), 12u);

        // Pairs sort by x first, so the last cell of the set is in the rightmost column and the
        // first in the leftmost. Red is tapped at its right edge, blue at its left.
        const int column = color == Red ? group.rbegin()->first : group.begin()->first;
        // lower_bound finds the first cell beyond the column, and the one before it is the
        // column's largest y, its lowest cell on screen. The column comes from the group itself,
        // so such a cell exists.
        const int lowestRow = std::prev(group.lower_bound({column + 1, 0}))->second;
        for (const double cellSize : level.CellSizes(152)) {
            // The touch lands 192 canvas units above that cell. With cells of 120 that is 1.6
            // rows, rounded to 2, and the cell there must still belong to the group.
            const int fingertipRow = lowestRow - static_cast<int>(std::lround(192 / cellSize));
            EXPECT_TRUE(group.contains({column, fingertipRow}))
                << "colour " << color << ", cell " << cellSize;
        }
    }
}

TEST_F(ShippedLevels, TeachingLevelsSuitTheirLessons) {
    // In other words, a cell has to be smaller than about 115 units on every one of the screens.
    for (const double cellSize : levels_.at("level-2_level").CellSizes(196)) EXPECT_GT(150 / cellSize, 1.3);

    const Level& wand = levels_.at("level-7_level");
    // The six by six block in the middle; on a board 20 high it spans rows 7 to 12. None of its
    // jewels may start on the right seat.
    for (int y = wand.Height() / 2 - 3; y < wand.Height() / 2 + 3; ++y) {
        for (int x = wand.Width() / 2 - 3; x < wand.Width() / 2 + 3; ++x) EXPECT_TRUE(wand.IsLoose(x, y));
    }

    const auto size = [](const Level::Group& group) { return group.size(); };
    // ranges::max returns a copy of the largest group, so the set it came from may be a temporary.
    EXPECT_GE(std::ranges::max(levels_.at("level-11_level").Groups(), {}, size).size(), 12u);
    const auto isSmall = [](const Level::Group& group) { return group.size() <= 4; };
    EXPECT_GE(std::ranges::count_if(levels_.at("level-16_level").Groups(), isSmall), 12);
}

}  // namespace
}  // namespace brightmere::pack
