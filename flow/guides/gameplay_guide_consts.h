// The names, measures and stored keys of the tutorials. Lengths are canvas units.
#pragma once

#include <numbers>
#include <string_view>

#include "engine/base/geometry.h"
#include "game/rules/tray_layout.h"

namespace brightmere::GameplayGuideConsts {

constexpr int GameplayGuideLevelIdPart1 = 1;
constexpr int GameplayGuideLevelIdZoomPinch = 2;
constexpr float Level1TutorialIncompleteBufferHeightPx = rules::TutorialBufferTrayHeight;
constexpr int Level1RedColorId = 5;
constexpr int Level1BlueColorId = 12;
constexpr float ZoomGuideCompleteScale = 1.03f;

/// While it holds, the tray has a single row and unlocks nothing.
bool ShouldApplyLevel1TutorialBufferRules(int currentLevelIndex);

namespace PreferenceKey {
constexpr std::string_view Level1GuideCompleted = "GameplayGuide_Level1_Completed_v1";
constexpr std::string_view Level2ZoomGuideCompleted = "GameplayGuide_Level2Zoom_Completed_v1";
}  // namespace PreferenceKey

namespace ResourcesPath {
constexpr std::string_view HandSprite = "GameRes/UI/Guide/hand";
constexpr std::string_view HandZoom1 = "GameRes/UI/Guide/hand_zoom_1";
constexpr std::string_view HandZoom2 = "GameRes/UI/Guide/hand_zoom_2";
constexpr std::string_view ZoomHintJt1 = "GameRes/UI/Guide/jt1";
constexpr std::string_view ZoomHintJt2 = "GameRes/UI/Guide/jt2";
}  // namespace ResourcesPath

namespace UiLayout {
constexpr float HandSize = 160;
constexpr float ArrowSize = 140;
constexpr Vec2 HandBoardAnchoredBias{0, 192};
constexpr Vec2 HandTrayFirstRowAnchoredBias{0, -19};
constexpr float Level2ZoomJtCenterGapPx = 200;
constexpr float Level2ZoomJtTravelPx = 200;
constexpr float Level2ZoomJtSpreadDuration = 1;
constexpr float Level2ZoomHandPinchHalfSeconds = 0.5f;
constexpr Vec2 Level2ZoomJtPairAnchoredBias{-100, 100};
constexpr float Level2ZoomJtRestAxis = Level2ZoomJtCenterGapPx / 2 / std::numbers::sqrt2_v<float>;
constexpr Vec2 Level2ZoomJt1RestAnchored = Level2ZoomJtPairAnchoredBias + Vec2::All(Level2ZoomJtRestAxis);
constexpr Vec2 Level2ZoomJt2RestAnchored = Level2ZoomJtPairAnchoredBias - Vec2::All(Level2ZoomJtRestAxis);
}  // namespace UiLayout

namespace LocalizationFallback {
constexpr std::string_view L1_Step1 = "k_guide_l1_step1";
constexpr std::string_view L1_Step2 = "k_guide_l1_step2";
constexpr std::string_view L1_Step3 = "k_guide_l1_step3";
constexpr std::string_view L1_Step4 = "k_guide_l1_step4";
constexpr std::string_view L1_Step5 = "k_guide_l1_step5";
constexpr std::string_view L1_Step6 = "k_guide_l1_step6";
constexpr std::string_view L2_Zoom = "k_guide_l2_zoom";
}  // namespace LocalizationFallback

namespace Hierarchy {
constexpr std::string_view BannerRootName = "GuideBanner";
constexpr std::string_view HandName = "GuideHand";
constexpr std::string_view ArrowPlaceholderName = "GuideZoomArrow";
constexpr std::string_view ZoomHintJt1Name = "GuideZoomJt1";
constexpr std::string_view ZoomHintJt2Name = "GuideZoomJt2";
constexpr std::string_view ZoomPinchRootName = "GuideZoomPinchRoot";
constexpr std::string_view TutorialHandName = "TutorialHand";
}  // namespace Hierarchy

namespace BoosterTutorialBanner {
constexpr std::string_view MagicWand_StepDragArea = "k_guide_booster_wand";
constexpr std::string_view Broom_StepUseCleaner = "k_guide_booster_broom";
}  // namespace BoosterTutorialBanner

namespace BoosterTutorialHandBias {
constexpr Vec2 MagicWandPreCast{28, -36};
constexpr Vec2 BroomTap{28, -30};
}  // namespace BoosterTutorialHandBias

}  // namespace brightmere::GameplayGuideConsts
