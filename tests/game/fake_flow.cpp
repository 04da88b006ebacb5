/*
 * Stands in for the game around the board: small seam objects answer the game's questions from the
 * flags of the current `FakeFlow` and write what they are told into its lists. The seams hold no
 * state, and all reach the flow through one file-level pointer. The constructor sets that pointer
 * and installs them; the destructor puts plain base seams back. `Update` then moves the stage from
 * loading to play, and the stage seam moves it on to completion.
 */
#include "tests/game/fake_flow.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/level_manager.h"
#include "game/seams/analytics_seam.h"
#include "game/seams/booster_guide_seam.h"
#include "game/seams/guide_seam.h"
#include "game/seams/rewarded_ad_seam.h"
#include "game/seams/stage_seam.h"

namespace brightmere::testing {
namespace {

using Stage = FakeFlow::Stage;

// Set for the lifetime of one `FakeFlow`. Two must not overlap, since the later one takes over the
// pointer and the destruction of either clears it.
FakeFlow* flow = nullptr;

// Events are plain text that `Count` compares whole, such as "failed 3" or "end 1".
template <class... Args>
void Record(fmt::format_string<Args...> event, Args&&... args) {
    flow->events.push_back(fmt::format(event, std::forward<Args>(args)...));
}

struct Stages final : StageSeam {
    bool IsInPlayState() const override { return flow->stage == Stage::Play; }
    bool IsGameCompleteStage() const override { return flow->stage == Stage::Complete; }
    void EnterLoadStage() override { flow->stage = Stage::Load; }
    // Does nothing while loading or once complete, unlike `EnterCompleteStage`, which also leaves
    // the load stage.
    void EnterCompleteStageIfPlaying() override {
        if (IsInPlayState()) EnterCompleteStage();
    }
    void EnterCompleteStage() override {
        // `exchange` stores the new stage and yields the old one, so the win is committed once
        // however often this is called. The stage is already `Complete` during the commit, so a
        // call made from within it returns here.
        if (std::exchange(flow->stage, Stage::Complete) == Stage::Complete) return;
        LevelManager::Instance()->CommitLevelWinProgress();
    }
};

struct Screens final : ScreenSeam {
    void ShowSuccessPanel(SceneObject& /*board*/, const WinFigures& figures) override {
        flow->successPanel = figures;
    }
    void ReportLevelLoadFailed(int level) override { Record("failed {}", level); }
};

struct Analytics final : AnalyticsSeam {
    void AnalyticLevelStart() override { Record("start"); }
    void AnalyticLevelEnd(int pass) override { Record("end {}", pass); }
    void AnalyticBoosterUse(ItemType type) override { Record("use {}", ToString(type)); }
    void TrackMagicWandGuide(bool dragged) override { Record("wand {}", dragged ? "dragged" : "tapped"); }
};

// Tutorial questions ignore their arguments and follow the flags a test has set. Notices go to
// `guideEvents`, apart from `events`, so `Count` does not see them.
struct Guide final : GuideSeam {
    bool ShouldApplyLevel1TutorialBufferRules(int /*level*/) const override {
        return flow->firstTutorialRuns;
    }
    bool IsLevel1GuideActive() const override { return flow->firstTutorialRuns; }
    bool IsLevel2ZoomGuideActive() const override { return flow->zoomTutorialRuns; }

    bool Level1TutorialShouldAbortBufferClick(const GameCell* /*nearestUnlocked*/,
                                              bool /*closestCellIsEmpty*/, const Jewel* /*candidate*/,
                                              const JewelList& /*selection*/) const override {
        return flow->tutorialVetoesTaps;
    }
    bool Level1TutorialShouldSuppressBoardJewelTap(const Jewel& /*jewel*/) const override {
        return flow->tutorialVetoesTaps;
    }
    bool Level1TutorialShouldSuppressBoardPlacement(const GameCell& /*cell*/) const override {
        return flow->tutorialVetoesTaps;
    }

    void NotifyJewelsSelected(const JewelList& selection) override {
        flow->guideEvents.push_back(fmt::format("selected {}", selection.size()));
    }
    void NotifyMovedFromBoardToBuffer(const JewelList& jewels) override {
        flow->guideEvents.push_back(fmt::format("parked {}", jewels.size()));
    }
    void NotifyBoardBatchMoveStarted(const GameCell& /*target*/, bool fromTray, int /*colorId*/,
                                     int moveCount) override {
        flow->guideEvents.push_back(
            fmt::format("placed {} from the {}", moveCount, fromTray ? "tray" : "board"));
    }
};

struct BoosterGuide final : BoosterGuideSeam {
    bool HasClaimedUnlockReward(ItemType /*type*/) const override { return flow->boostersClaimed; }
    void MarkUnlockRewardClaimed(ItemType type) override { Record("claim {}", ToString(type)); }
    bool HasCompletedUseTutorial(ItemType /*type*/) const override { return flow->boosterTutorialsDone; }
};

struct Videos final : RewardedAdSeam {
    void ShowRewardedAd(std::string_view placement, std::function<void()> onReward) override {
        Record("video {}", placement);
        // The reward is kept, not given: a test calls `videoReward` to act out a video watched to
        // its end. A second video replaces the callback of the first.
        flow->videoReward = std::move(onReward);
    }
};

// The fold installs one new object of each listed type, from left to right. It serves for the
// fakes and for the base seams alike, so both must be default-constructible.
template <class... Seams>
void InstallAll() {
    (Seams::Install(std::make_unique<Seams>()), ...);
}

}  // namespace

FakeFlow::FakeFlow() {
    // Set before the seams are installed, as each of them dereferences it.
    flow = this;
    InstallAll<Stages, Screens, Analytics, Guide, BoosterGuide, Videos>();
}

FakeFlow::~FakeFlow() {
    // The fakes are replaced before the pointer is cleared, so no installed seam is left to follow
    // a null one.
    InstallAll<StageSeam, ScreenSeam, AnalyticsSeam, GuideSeam, BoosterGuideSeam, RewardedAdSeam>();
    flow = nullptr;
}

// Without a level manager there is no board to load, and the stage stays as it is. Otherwise
// loading is asked for in each frame of the load stage, and play begins in the frame that finds it
// finished and the board ready.
void FakeFlow::Update() {
    LevelManager* level = LevelManager::Instance();
    if (stage != Stage::Load || !level) return;
    level->EnsureLevelLoadedForGameplay();
    if (!level->IsLevelLoading() && level->IsBoardReadyForGameplay()) stage = Stage::Play;
}

int FakeFlow::Count(const std::string& event) const {
    return static_cast<int>(std::ranges::count(events, event));
}

}  // namespace brightmere::testing
