/*
 * Pins down how level files and progress saves are read: what is tolerated, what is refused, and
 * the exact text in which a save is stored. Level parsing throws on malformed text and leaves
 * faults of content to `FindFault`, while a save that cannot be read comes back as `nullopt`.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/data/level_data.h"
#include "game/data/level_progress_save_data.h"

namespace brightmere {
namespace {

using ::testing::HasSubstr;

TEST(LevelData, ReadsRowsTopFirstAndIgnoresUnknownKeysAndJewelsOverHoles) {
    const auto level = LevelData::Parse(R"({"author": "x", "grid": {"width": 2, "height": 2, "depth": 1},
        "colors": [{"id": 5, "hex": "#ff0000", "count": 2}, {"hex": "red?"}],
        "completeBoard": [[5, -1], [12, 5]], "initialBoard": [[12, 5], [5, -1]]})");
    EXPECT_EQ(level.FindFault(), std::nullopt);
    // Positions are x, then y from the top: {0, 1} is the first entry of the second row.
    EXPECT_EQ(level.ExpectedColorAt({0, 1}), 12);
    EXPECT_EQ(level.InitialColorAt({0, 0}), 12);
    // The file puts a 5 here, but the picture has a hole at this place, so the jewel is dropped.
    EXPECT_EQ(level.InitialColorAt({1, 0}), NoColor);
    EXPECT_EQ(level.Colors[0].GetColor(), (Color{1, 0, 0, 1}));
    // A colour that cannot be read becomes opaque white.
    EXPECT_EQ(level.Colors[1].GetColor(), (Color{1, 1, 1, 1}));
}

TEST(LevelData, NamesTheFaultOfAFileThatCannotBeBuilt) {
    // Several cases lack an "initialBoard" as well. The check looks for part of the message, so
    // each case names the fault it is about.
    const std::pair<std::string, std::string> cases[] = {
        {R"("completeBoard": [[1]], "initialBoard": [[1]])", "\"grid\" is 0 x 0"},
        {R"("grid": {"width": 1, "height": 2}, "completeBoard": [[1]])", "\"completeBoard\" has 1 rows"},
        {R"("grid": {"width": 1, "height": 1}, "completeBoard": [[1]])", "\"initialBoard\" has 0 rows"},
        {R"("grid": {"width": 2, "height": 1}, "completeBoard": [[1]])", "has 1 entries, not 2"},
        {R"("grid": {"width": 1, "height": 1}, "completeBoard": [[0]])", "no colour id"},
    };
    for (const auto& [fields, fault] : cases) {
        // If no fault is found, the empty text fails the match instead of an empty optional being
        // read.
        EXPECT_THAT(LevelData::Parse("{" + fields + "}").FindFault().value_or(""), HasSubstr(fault));
    }
    // 4294967297 is 2^32 + 1, which would wrap to 1 in a 32-bit integer; it must be refused, not
    // cut short.
    for (const char* text :
         {"", "{", "[]", R"({"id": 1.5})", R"({"id": 4294967297})", R"({"completeBoard": [1]})"}) {
        EXPECT_ANY_THROW(LevelData::Parse(text)) << text;
    }
}

TEST(LevelProgressSaveData, KeepsItsStoredFormAndSurvivesARoundTrip) {
    // Filled in order of declaration. Neighbouring numbers differ, so two swapped fields show in
    // the text.
    const LevelProgressSaveData save{7,     1, 2, 3, 4,  12.5f,  true, false,
                                     0.25f, 5, 6, 7, 15, {2, 9}, {9},  {{2, 0, 3, 4}, {9, 1, 0, -1}}};
    // Compared literally, because a renamed key would survive the round trip below and yet leave
    // stored saves unread.
    EXPECT_EQ(
        save.ToJson(),
        R"({"levelId":7,"completedCount":1,"totalCount":2,"playerBatchMoveCount":3,)"
        R"("jewelCompleteTransitionCount":4,"gamePlayUnscaledSeconds":12.5,"hasPlayerStartedTiming":true,)"
        R"("isTimingActive":false,"idleUnscaledSeconds":0.25,"magicUseCount":5,"broomUseCount":6,)"
        R"("magnetUseCount":7,"unlockedBufferSlots":15,"completedColors":[2,9],"bufferUnlockSkipColors":[9],)"
        R"("jewels":[{"colorId":2,"cellType":0,"gridX":3,"gridY":4},)"
        R"({"colorId":9,"cellType":1,"gridX":0,"gridY":-1}]})");
    EXPECT_EQ(LevelProgressSaveData::FromJson(save.ToJson()), save);
    // Placements are written as text in room reckoned for the longest numbers; a board's worth of them all
    // at their longest must still come back whole.
    constexpr int Least = std::numeric_limits<int>::min();
    LevelProgressSaveData longest;
    // The least `int` has the longest decimal form, 11 characters with its sign. The default
    // placement added last shows that the list is still whole after 1600 of them.
    longest.Jewels.assign(1600, {Least, Least, Least, Least});
    longest.Jewels.push_back({});
    EXPECT_EQ(LevelProgressSaveData::FromJson(longest.ToJson()), longest);
    // A null list counts as empty and absent fields keep their defaults, whereas a bare null or a
    // number among the jewels spoils the whole save.
    EXPECT_EQ(LevelProgressSaveData::FromJson(R"({"jewels": null})"), LevelProgressSaveData{});
    for (const char* text : {"", "{\"jewels\":[", "null", R"({"jewels": [3]})"}) {
        EXPECT_EQ(LevelProgressSaveData::FromJson(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace brightmere
