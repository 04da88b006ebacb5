// Teaches the first two levels: six steps that take jewels through the tray, then the zoom. While it runs it
// confines taps to what it asks for. It also lends its banner to the booster tutorials.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/layout.h"
#include "flow/guides/guide_phase.h"
#include "game/seams/guide_seam.h"

namespace brightmere {

class GuideOverlay;

class GameplayGuideController final : public Component {
public:
    using Phase = GuidePhase;

    GameplayGuideController();
    ~GameplayGuideController() override;

    /// Null outside the game screen.
    static GameplayGuideController* Instance();

    bool IsLevel1GuideActive() const { return _phase != Phase::Inactive && !IsLevel2ZoomGuideActive(); }
    bool IsLevel2ZoomGuideActive() const { return _phase == Phase::Level2_Zoom; }
    bool ShouldBlockGameSettingsWhileGuideVisible() const;

    /// The gates: true means that the tap is to be ignored.
    bool Level1TutorialShouldAbortBufferClick(const GameCell* closestBufferCell, bool closestCellIsEmpty,
                                              const Jewel* hitBufferJewel,
                                              const JewelList& selectedJewels) const;
    bool Level1TutorialShouldSuppressBoardJewelTap(const Jewel& rootCandidate) const;
    bool Level1TutorialShouldSuppressBoardPlacement(const GameCell& slot) const;

    void OnLevelGameplayReady(int levelIndex);
    void OnJewelsSelected(const JewelList& selection);
    void OnMovedFromBoardToBuffer(const JewelList& jewels);
    void OnBoardBatchMoveStarted(const GameCell& targetRootSlot, bool wasFromBuffer, int colorId,
                                 int moveCount);

    /// The banner alone, inside the booster tutorial's overlay.
    void ShowBoosterTutorialBanner(std::string_view term);
    void RefreshBoosterTutorialBanner(std::string_view term);
    void HideBoosterTutorialBanner();

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    GuideOverlay& EnsureUiBuilt();
    void ShowStep(Phase step);
    void AdvanceTo(Phase step);
    void KeepStepPlayable();
    void BeginLevel1Guide();
    void BeginZoomGuide();
    void Complete(std::string_view key);
    void EndGuide();
    void PointAtTarget();
    void RefreshGuideOverlaySorting();

    Handle<SceneObject> guideRoot;
    LayoutRef bannerTemplate;
    /// Null when there is no guide root, and then no guide ever begins.
    std::unique_ptr<GuideOverlay> overlay_;
    Phase _phase = Phase::Inactive;
    /// The level that the running guide belongs to.
    int level_ = 0;
    bool _boosterTutorialBannerActive = false;
};

}  // namespace brightmere
