/*
 * Plays whole levels by taps on cells and buttons and checks the board after each input. NextTap
 * chooses a tap from the current selection and the empty cells, Win repeats such taps until the
 * stage leaves Play, and both tests finish through Win. One test wins levels under each jewel
 * priority, with and without boosters; the other feeds seeded random input to one level and then
 * wins it. Win needs a level that is already in play.
 */
#include <random>

#include "engine/input/input.h"
#include "framework/data/exp_manager.h"
#include "game/progress/game_session_stats.h"
#include "game/rules/tray_layout.h"
#include "tests/game/board_test.h"

namespace brightmere::testing {
namespace {

class PlayTest : public BoardTest {
public:
    // The first match in the order of AllCells, or null when nothing matches.
    static const GameCell* FindCell(const std::function<bool(const GameCell&)>& matches) {
        for (const auto& cell : Level().AllCells()) {
            if (matches(*cell)) return cell.Get();
        }
        return nullptr;
    }

    static const GameCell* SeatFor(const Jewel& jewel) {
        return FindCell(
            [&](const GameCell& cell) { return cell.Type() == CellType::Board && cell.CanAccept(jewel); });
    }

    /// Seats whatever can be seated, and parks a group when nothing can. Some jewel fits every empty cell,
    /// so this never gets stuck.
    static GridPos NextTap() {
        // The front jewel stands for the whole selection when a seat is sought.
        const auto& selection = Controller().SelectedJewels();
        if (const GameCell* seat = selection.empty() ? nullptr : SeatFor(*selection.front()))
            return seat->GridPosition();
        const auto holdsLooseJewel = [](const GameCell& cell) {
            return !cell.IsEmpty() && !cell.IsComplete();
        };
        const GameCell* empty =
            FindCell([](auto& cell) { return cell.Type() == CellType::Board && cell.IsEmpty(); });
        // On a full board, an empty hand picks up any loose jewel, and a held group is parked at
        // tray slot 0.
        if (!empty)
            return selection.empty() ? FindCell(holdsLooseJewel)->GridPosition() : rules::SlotPosition(0);
        // The jewel is picked to suit the empty cell found above, so that a seat is there once it
        // is selected.
        return FindCell([&](const GameCell& cell) {
                   return holdsLooseJewel(cell) && empty->CanAccept(*cell.OccupyingJewel());
               })
            ->GridPosition();
    }

    void UseBooster(ItemType type) {
        Press(type);
        if (const SceneObject* frame = Controller().MagicWandFrame()) Tap(frame->ScreenCenter());
    }

    void Win(bool withBoosters) {
        const int level = DataManager::LevelId();
        const int settled = settlements;
        for (std::size_t step = 1; flow.stage == FakeFlow::Stage::Play; ++step) {
            // Four steps per jewel is the limit, so taps that lead nowhere fail with the board's
            // text instead of looping for good. With 8 jewels, step 32 fails.
            ASSERT_LT(step, 4 * Level().AllJewels().size()) << BoardText();
            // Step 5 uses entry 1 of AllItemTypes, step 10 entry 2 and step 15 entry 0.
            if (withBoosters && step % 5 == 0) {
                UseBooster(AllItemTypes[step / 5 % 3]);
            } else {
                TapCell(NextTap());
            }
            Settle();
            ASSERT_TRUE(BoardIsSound());
        }
        // Compared with the count at the start, since a test may win more than once.
        ASSERT_TRUE(RunUntil([&] { return settlements == settled + 1; }));
        EXPECT_TRUE(BoardIsSound());
        EXPECT_EQ(DataManager::LevelId(), level + 1);
    }
};

class MoveOrderTest : public PlayTest, public WithParamInterface<int> {};

TEST_P(MoveOrderTest, LevelsAreWonByTapsAloneAndWithBoosters) {
    ExpManager::SetJewelPriority(GetParam());
    // Parameters 0, 1 and 2 play levels 3, 4 and 5 here, and 17, 18 and 19 with boosters.
    Play(3 + GetParam());
    Win(false);
    EXPECT_EQ(flow.successPanel->moves, std::to_string(GameSessionStats::PlayerBatchMoveCount()));

    DataManager::AddAllBoosters(50);
    Play(17 + GetParam());
    Win(true);
    for (const char* use : {"use MagicWand", "use Broom", "use Magnet"}) EXPECT_GT(flow.Count(use), 0) << use;
}

INSTANTIATE_TEST_SUITE_P(EachOrder, MoveOrderTest, Values(0, 1, 2));

TEST_F(PlayTest, AnImpatientPlayerLosesNoJewelAndCanStillWin) {
    DataManager::AddAllBoosters(1000);
    Play(16);
    // The fixed seed repeats the same draws on each run, so a reported input number can be
    // reproduced.
    std::mt19937 random(7);
    const auto anyCell = [&] {
        return Level().AllCells()[random() % Level().AllCells().size()]->GridPosition();
    };
    for (int input = 0; input < 1500; ++input) {
        const auto kind = random() % 100;
        if (flow.stage == FakeFlow::Stage::Complete) {
            Play(16);
        } else if (kind < 45) {
            TapCell(anyCell());
        } else if (kind < 65) {
            TapCell(rules::SlotPosition(static_cast<int>(random() % 24)));
        } else if (kind < 90) {
            // Kinds 65 to 74 let three frames pass first. Kinds 75 to 89 do so only when nothing
            // moves, so their tap can arrive while jewels are in flight.
            if (!Controller().IsAnyJewelMoving() || kind < 75) RunFrames(3);
            const auto& selection = Controller().SelectedJewels();
            if (const GameCell* seat = selection.empty() ? nullptr : SeatFor(*selection.front()))
                TapCell(seat->GridPosition());
        } else if (kind < 94) {
            Tap(ButtonOf(AllItemTypes[random() % 3]).ScreenCenter());
        } else if (kind < 97) {
            Drag(OnScreen(anyCell()), OnScreen(anyCell()));
        } else if (kind < 99) {
            Level().TrySaveLevelProgress();
        } else {
            Level().ReplayLevel();
        }
        ASSERT_TRUE(BoardIsSound()) << "input " << input;
    }
    Level().ReplayLevel();
    EXPECT_EQ(Controller().BufferTrayLayoutAnimationCount(), 0);
    Win(false);
}

}  // namespace
}  // namespace brightmere::testing
