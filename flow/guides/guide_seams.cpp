/*
 * Plugs the tutorials into the two interfaces through which the game questions them and reports to
 * them. Questions about a running level guide go to the controller, those about finished things to
 * the stored flags, and reports pass through the hook classes. The adapters keep no state, so an
 * answer reflects the controller and the flags at the moment of the call.
 */
#include "flow/guides/guide_seams.h"

#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/gameplay_guide_controller.h"
#include "flow/guides/guide_flags.h"
#include "flow/guides/guide_hooks.h"
#include "game/seams/booster_guide_seam.h"

namespace brightmere {
namespace {

// Fetched for each question and not kept, because the controller comes and goes with the game
// screen.
const GameplayGuideController* Guide() {
    return GameplayGuideController::Instance();
}

class LevelGuides final : public GuideSeam {
public:
    // Depends on the level and the stored flag, not on the controller, so it can be true while no
    // guide is running.
    bool ShouldApplyLevel1TutorialBufferRules(int level) const override {
        return GameplayGuideConsts::ShouldApplyLevel1TutorialBufferRules(level);
    }
    bool IsLevel1GuideActive() const override { return Guide() && Guide()->IsLevel1GuideActive(); }
    bool IsLevel2ZoomGuideActive() const override { return Guide() && Guide()->IsLevel2ZoomGuideActive(); }

    // In this and the next two gates, no controller means false, and the tap goes through.
    bool Level1TutorialShouldAbortBufferClick(const GameCell* nearest, bool isEmpty, const Jewel* candidate,
                                              const JewelList& selection) const override {
        return Guide() &&
               Guide()->Level1TutorialShouldAbortBufferClick(nearest, isEmpty, candidate, selection);
    }
    bool Level1TutorialShouldSuppressBoardJewelTap(const Jewel& jewel) const override {
        return Guide() && Guide()->Level1TutorialShouldSuppressBoardJewelTap(jewel);
    }
    bool Level1TutorialShouldSuppressBoardPlacement(const GameCell& cell) const override {
        return Guide() && Guide()->Level1TutorialShouldSuppressBoardPlacement(cell);
    }

    // The reports need no check of Guide() here, since the hooks make it themselves.
    void NotifyJewelsSelected(const JewelList& selection) override {
        GameplayGuideHooks::NotifyJewelsSelected(selection);
    }
    void NotifyMovedFromBoardToBuffer(const JewelList& jewels) override {
        GameplayGuideHooks::NotifyMovedFromBoardToBuffer(jewels);
    }
    void NotifyBoardBatchMoveStarted(const GameCell& target, bool wasFromBuffer, int colorId,
                                     int moveCount) override {
        GameplayGuideHooks::NotifyBoardBatchMoveStarted(target, wasFromBuffer, colorId, moveCount);
    }
};

// Storing and reporting are separate here: marking a reward as claimed raises no signal, and the
// Notify calls write no flag themselves.
class BoosterGuides final : public BoosterGuideSeam {
public:
    using Flags = BoosterUnlockPersistence;
    using Hooks = BoosterTutorialHooks;

    bool HasClaimedUnlockReward(ItemType type) const override { return Flags::HasClaimedUnlockReward(type); }
    void MarkUnlockRewardClaimed(ItemType type) override { Flags::MarkUnlockRewardClaimed(type); }
    bool HasCompletedUseTutorial(ItemType type) const override {
        return Flags::HasCompletedUseTutorial(type);
    }
    void MarkUseTutorialCompleted(ItemType type) override { Flags::MarkUseTutorialCompleted(type); }

    void NotifyBoosterInteractStarted(ItemType type) override { Hooks::NotifyBoosterInteractStarted(type); }
    void NotifyBoosterConsumedAfterSuccessfulUse(ItemType type) override {
        Hooks::NotifyBoosterConsumedAfterSuccessfulUse(type);
    }
    // The wand has its own signal without a type, so this call does not reach listeners of
    // OnBoosterConsumedAfterSuccessfulUse.
    void NotifyMagicWandConsumedAfterSuccessfulCast() override {
        Hooks::NotifyMagicWandConsumedAfterSuccessfulCast();
    }
};

}  // namespace

// The seams take ownership of the adapters. No controller has to exist yet, as none is looked up
// before a question or report arrives.
void InstallGuideSeams() {
    GuideSeam::Install(std::make_unique<LevelGuides>());
    BoosterGuideSeam::Install(std::make_unique<BoosterGuides>());
}

}  // namespace brightmere
