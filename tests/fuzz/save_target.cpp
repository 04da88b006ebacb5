// Mid-level saves, restored onto a real board. One that is refused changes nothing; any other puts each jewel
// where it says, can be saved again, and can be won.
#include <fmt/ranges.h>

#include "game/level_parts.h"
#include "game/progress/game_session_stats.h"
#include "game/progress/level_analytics_session.h"
#include "game/progress/level_progress.h"
#include "game/rules/tray_layout.h"
#include "tests/fuzz/play_out.h"
#include "tests/fuzz/target.h"

namespace brightmere::testing {
namespace {

class SaveTarget final : public FuzzTargetIn<BoardTest> {
public:
    SaveTarget() { Play("a.b .ac", "b.a .ca"); }

    std::vector<std::string> Seeds() override {
        LevelProgressSaveData save = CaptureLevelProgress(Level().Parts());
        std::vector seeds{save.ToJson()};
        const GridPos slot = rules::SlotPosition(rules::InitialUnlockedBufferSlots);
        save.Jewels[0] = {save.Jewels[0].ColorId, static_cast<int>(CellType::Buffer), slot.x, slot.y};
        save.UnlockedBufferSlots = rules::InitialUnlockedBufferSlots + 1;
        save.CompletedColors = save.BufferUnlockSkipColors = {ColorOf('c')};
        seeds.push_back(save.ToJson());
        return seeds;
    }

    void Run(const std::string& input) override {
        const auto save = LevelProgressSaveData::FromJson(input);
        if (!save) return;
        // Any sound layout holds the same jewels as the first, so one restore may follow another.
        LevelParts& level = Level().Parts();
        const LevelProgressSaveData before = CaptureLevelProgress(level);
        const bool restored = ApplyLevelProgressFromSave(level, *save);
        const LevelProgressSaveData after = CaptureLevelProgress(level);
        if (!restored) {
            EXPECT_EQ(after, before);
            return;
        }
        EXPECT_EQ(after.Jewels, save->Jewels);
        EXPECT_TRUE(BoardIsSound());
        if (IsFirstSight(fmt::format("{} {} {}", BoardText(), TrayText(), after.UnlockedBufferSlots))) {
            PlayOut(*this);
            StartOver();
        } else {
            GoOnCounting();
        }
    }

private:
    void StartOver() {
        flow.events.clear();
        flow.stage = FakeFlow::Stage::Load;
        Level().LoadLevelIndex(TextLevel);
        WaitForPlay();
    }

    static void GoOnCounting() {
        // Each count asks for a save, which is not granted while the stored level is another.
        DataManager::SetLevelId(TextLevel + 1);
        for (ItemType type : AllItemTypes) LevelAnalyticsSession::RegisterBoosterUse(type);
        GameSessionStats::RegisterPlayerBatchMove();
        GameSessionStats::RegisterJewelBecameComplete();
        GameSessionStats::TickTiming(1);
        EXPECT_THAT(GameSessionStats::FormatPlayTimeForUi(), Not(HasSubstr("-")));
        DataManager::SetLevelId(TextLevel);

        const LevelProgressSaveData next = CaptureLevelProgress(Level().Parts());
        EXPECT_EQ(LevelProgressSaveData::FromJson(next.ToJson()), next);
    }
};

const bool Registered = RegisterTarget<SaveTarget>("save");

}  // namespace
}  // namespace brightmere::testing
