/*
 * Checks the guides' stored flags and then a guide at work in a running level. The flag tests need
 * just the engine and its preferences, while the zoom test plays the level and watches the guide's
 * id, its flag and its hand. Both parts meet in the same rule: a finished guide is one whose
 * preference holds 1.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/gameplay_guide_controller.h"
#include "flow/guides/guide_flags.h"
#include "flow/guides/guide_pictures.h"
#include "game/level_manager.h"
#include "tests/play/play_test.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

using namespace GameplayGuideConsts;
using Flags = BoosterUnlockPersistence;
using GuideFlagsTest = EngineTest;

TEST_F(GuideFlagsTest, OnlyAStoredOneCountsAndEachBoosterHasItsOwnPair) {
    // Any number but 1 reads as not claimed, even one that is not zero.
    Preferences::SetInt("BoosterUnlock_RewardClaimed_Broom", 2);
    EXPECT_FALSE(Flags::HasClaimedUnlockReward(ItemType::Broom));

    Flags::MarkUnlockRewardClaimed(ItemType::Broom);
    Flags::MarkUseTutorialCompleted(ItemType::Magnet);
    EXPECT_EQ(Preferences::GetInt("BoosterUnlock_RewardClaimed_Broom"), 1);
    EXPECT_EQ(Preferences::GetInt("BoosterUseTutorial_Completed_Magnet"), 1);
    // Goes through all boosters, so that a mark which leaked to another booster or to the other
    // kind of flag is caught.
    for (const ItemType type : AllItemTypes) {
        EXPECT_EQ(Flags::HasClaimedUnlockReward(type), type == ItemType::Broom) << ToString(type);
        EXPECT_EQ(Flags::HasCompletedUseTutorial(type), type == ItemType::Magnet) << ToString(type);
    }
}

TEST_F(GuideFlagsTest, TheFirstLevelsTrayRuleEndsWithItsGuide) {
    // Gathers the levels the rule holds for, so the same question can be put before and after the
    // flag changes.
    const auto levelsUnderTheRule = [] {
        std::vector<int> levels;
        for (const int level : {0, 1, 2, 3}) {
            if (ShouldApplyLevel1TutorialBufferRules(level)) levels.push_back(level);
        }
        return levels;
    };
    EXPECT_THAT(levelsUnderTheRule(), ElementsAre(1));
    Preferences::SetInt(PreferenceKey::Level1GuideCompleted, 2);
    EXPECT_THAT(levelsUnderTheRule(), ElementsAre(1));
    SetGuideFlag(PreferenceKey::Level1GuideCompleted);
    EXPECT_THAT(levelsUnderTheRule(), IsEmpty());
    EXPECT_EQ(Preferences::GetInt("GameplayGuide_Level1_Completed_v1"), 1);
}

using ZoomGuideTest = PlayTest;

TEST_F(ZoomGuideTest, EndsAtItsScaleAndGivesTheHandBackAsItWas) {
    // Stores the guide as not completed, so that it runs in this level.
    StartAtLevel(GameplayGuideLevelIdZoomPinch, {{std::string(PreferenceKey::Level2ZoomGuideCompleted), 0}});
    SceneObject& board = *LevelManager::Instance()->boardContainer;
    // The scale is set directly in place of a pinch. At 1.029 the guide must still be on, and at
    // ZoomGuideCompleteScale itself it must end, so reaching the limit is enough.
    board.SetLocalScale(1.029f);
    player->Wait(0.5);
    EXPECT_THAT(GuideIds(), ElementsAre(8));
    board.SetLocalScale(ZoomGuideCompleteScale);
    player->Wait(0.5);
    EXPECT_THAT(GuideIds(), ElementsAre(9));
    EXPECT_TRUE(IsGuideFlagSet(PreferenceKey::Level2ZoomGuideCompleted));
    EXPECT_FALSE(State().hand);

    // The hand is hidden, not destroyed, so it can still be found and inspected.
    const SceneObject* hand = GameplayGuideController::Instance()->GetObject().Find(
        "GuidePanel/" + std::string(Hierarchy::HandName));
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->ActiveSelf());
    // The guide must leave the hand with its usual pivot and picture, or whatever shows it next
    // would point with the wrong spot.
    EXPECT_EQ(hand->Pivot(), Vec2(0.15f, 0.85f)) << "the fingertip";
    EXPECT_EQ(hand->GetComponent<Image>()->GetSprite(), LoadGuideSprite(ResourcesPath::HandSprite));
}

}  // namespace
}  // namespace brightmere::testing
