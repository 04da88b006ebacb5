/*
 * Checks the stored flags behind the booster unlocks and the first level's guide. A flag counts as
 * set when its stored number is exactly 1, and marking a flag writes that 1. The tests write some
 * numbers straight into the preferences and compare them with what the flag functions answer.
 */
#include "flow/guides/guide_flags.h"

#include "engine/platform/preferences.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

using GuideFlagsTest = EngineTest;
using Flags = BoosterUnlockPersistence;

TEST_F(GuideFlagsTest, OnlyAStoredOneCountsAndEachBoosterHasItsOwnPair) {
    Preferences::SetInt("BoosterUnlock_RewardClaimed_Broom", 2);
    EXPECT_FALSE(Flags::HasClaimedUnlockReward(ItemType::Broom));

    Flags::MarkUnlockRewardClaimed(ItemType::Broom);
    Flags::MarkUseTutorialCompleted(ItemType::Magnet);
    EXPECT_EQ(Preferences::GetInt("BoosterUnlock_RewardClaimed_Broom"), 1);
    EXPECT_EQ(Preferences::GetInt("BoosterUseTutorial_Completed_Magnet"), 1);
    // Broom was marked in one group and Magnet in the other, so a key shared between boosters or
    // between the two groups would show up here.
    for (const ItemType type : AllItemTypes) {
        EXPECT_EQ(Flags::HasClaimedUnlockReward(type), type == ItemType::Broom) << ToString(type);
        EXPECT_EQ(Flags::HasCompletedUseTutorial(type), type == ItemType::Magnet) << ToString(type);
    }
}

TEST_F(GuideFlagsTest, TheFirstLevelsTrayRuleEndsWithItsGuide) {
    using GameplayGuideConsts::ShouldApplyLevel1TutorialBufferRules;
    const auto levelsUnderTheRule = [] {
        std::vector<int> levels;
        // Levels on both sides of 1 are tried, including 0, since the rule must hold for the first
        // level alone.
        for (const int level : {0, 1, 2, 3}) {
            if (ShouldApplyLevel1TutorialBufferRules(level)) levels.push_back(level);
        }
        return levels;
    };
    const std::string_view done = GameplayGuideConsts::PreferenceKey::Level1GuideCompleted;
    EXPECT_THAT(levelsUnderTheRule(), ElementsAre(1));
    Preferences::SetInt(done, 2);
    EXPECT_THAT(levelsUnderTheRule(), ElementsAre(1));
    SetGuideFlag(done);
    EXPECT_THAT(levelsUnderTheRule(), IsEmpty());
    // Spells the key out: renaming it would make players who finished the guide lose that record.
    EXPECT_EQ(Preferences::GetInt("GameplayGuide_Level1_Completed_v1"), 1);
}

}  // namespace
}  // namespace brightmere::testing
