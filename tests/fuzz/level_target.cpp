// Level files. One that is refused fails its load; any other is built exactly as it is written, and is won if
// it has seats and a jewel for each.
#include <fmt/ranges.h>

#include "engine/runtime/screen.h"
#include "game/progress/level_progress_persistence.h"
#include "tests/fuzz/play_out.h"
#include "tests/fuzz/target.h"

namespace brightmere::testing {
namespace {

// The function try block turns a std::exception from parsing or from a color into the same empty
// result as a fault that is found. Run holds that answer against what the game's own loader does
// with the same text.
std::optional<LevelData> Accept(const std::string& text) try {
    LevelData level = LevelData::Parse(text);
    if (level.FindFault()) return std::nullopt;
    // The returned color is dropped: the call is made for the exception it may throw, which makes
    // the whole level refused.
    for (const LevelColorData& color : level.Colors) color.GetColor();
    return level;
} catch (const std::exception&) {
    return std::nullopt;
}

class LevelTarget final : public FuzzTargetIn<BoardTest> {
public:
    LevelTarget() { Play("a", "."); }

    std::vector<std::string> Seeds() override {
        return {
            R"({"id":1,"difficulty":2,"colors":[{"id":1,"hex":"#FF8000","count":1}]})",
            R"({"grid":{"width":1,"height":1},"completeBoard":[[1]],"initialBoard":[[1]]})",
            R"({"grid":{"width":1,"height":3},"completeBoard":[[1],[2],[3]],"initialBoard":[[2],[3],[1]]})",
            R"({"grid":{"width":3,"height":2},"completeBoard":[[1,-1,2],[2,1,1]],)"
            R"("initialBoard":[[2,-1,1],[1,2,1]]})"};
    }

    void Run(const std::string& input) override {
        const std::optional<LevelData> level = Accept(input);
        // The key is made of the two boards alone. Accepted levels that differ only in id,
        // difficulty or color values count as one, and the slow load is done once for them.
        if (!IsFirstSight(level ? fmt::format("{}{}", level->CompleteBoard, level->InitialBoard) : ""))
            return;

        Load(input);
        // The check works both ways: a refused text must fail the load, and an accepted one must
        // not.
        ASSERT_EQ(Level().HasLoadFailed(), !level);
        if (!level) return;
        ExpectBuiltAsWritten(*level);
        // A board without jewels is still compared cell by cell above, but there is nothing to
        // play on it.
        if (!Level().AllJewels().empty() && BoardIsSound()) PlayOut(*this);
    }

private:
    // The order matters. Stored progress is deleted before the load, so that none from an earlier
    // input is there to be restored, and the stage is set to Load first, because the wait ends
    // when the stage leaves Load or the load fails.
    void Load(const std::string& text) {
        ReplaceLevelFile(TextLevel, text);
        LevelProgressPersistence::Delete(TextLevel);
        flow.events.clear();
        flow.stage = FakeFlow::Stage::Load;
        Level().LoadLevelIndex(TextLevel);
        ASSERT_TRUE(RunUntil([&] { return flow.stage != FakeFlow::Stage::Load || Level().HasLoadFailed(); }));
    }

    static void ExpectBuiltAsWritten(const LevelData& level) {
        for (GridPos at; at.y < level.Grid.Height; ++at.y) {
            // Boards are indexed by row, then column. In the seed of width 1 and height 3, the
            // cell at x 0, y 2 must expect color 3 and hold color 1.
            for (at.x = 0; at.x < level.Grid.Width; ++at.x) {
                const GameCell* cell = Level().CellAt(at);
                // A position without a cell must be written as NoColor in the complete board; its
                // entry in the initial board is then not compared.
                EXPECT_EQ(cell ? cell->ExpectedColorId() : NoColor, level.CompleteBoard[at.y][at.x]);
                if (!cell) continue;
                EXPECT_EQ(cell->IsEmpty() ? NoColor : JewelAt(at).ColorId(), level.InitialBoard[at.y][at.x]);
                EXPECT_TRUE((Rect{{}, Screen::Size()}).Contains(OnScreen(at)));
            }
        }
    }
};

// Runs during static initialization, so the name is already in the list when the fuzzer looks up
// its target.
const bool Registered = RegisterTarget<LevelTarget>("level");

}  // namespace
}  // namespace brightmere::testing
