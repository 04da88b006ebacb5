// The tuning values shared by the board and the screens. Sizes are canvas units unless a name ends in
// Px, frames are sixtieths of a second, and durations and delays are seconds.
#pragma once

namespace brightmere::Const {

// Layout.
inline constexpr float BoardWidth = 1000;  ///< The board area is never narrower than this.
inline constexpr float BoardMargin = 50;
inline constexpr float BufferHeight = 196;  ///< Of a two-row tray.
inline constexpr float BufferMarginBottom = 253;
inline constexpr float BufferWidth = 962;
inline constexpr float HeaderHeight = 200;
inline constexpr float BannerHeight = 160;
inline constexpr float JewelSize = 150;  ///< The side that jewel and effect art is designed for.
inline constexpr float MagicWandSize = 358;
inline constexpr float MagicWandInset = 23;
inline constexpr float BorderBaseWidth = 44;  ///< The outline's thickness around a cell of JewelSize.

// The time base and the load curtain.
inline constexpr float FrameTime = 1.0f / 60;
inline constexpr float LevelLoadPanelLogoCloseDelayFrames = 110;
inline constexpr float LevelLoadPanelFadeOutDelayFrames = 142;
inline constexpr float LevelLoadPanelFadeOutDurationFrames = 8;
inline constexpr float LevelLoadPanelFadeInDurationFrames = 10;
inline constexpr float LevelLoadPanelTotalVisibleSeconds =
    (LevelLoadPanelFadeOutDelayFrames + LevelLoadPanelFadeOutDurationFrames) * FrameTime;

// Selection and haptics.
inline constexpr float LiftOffsetRatio = 0.3f;
inline constexpr float JewelSelectedRatio = 1.05f;
inline constexpr int VibrationLevelSelection = 0;
inline constexpr int VibrationLevelMove = 4;

// Moves.
inline constexpr float DefaultDelayFrames = 3;
inline constexpr float DefaultMoveFrames = 10;
inline constexpr float CompactBufferDelayFrames = 1;
inline constexpr float CompactBufferMoveFrames = 12;

/// The stagger between the jewels of one move, and the length of each flight. The debug panel changes
/// them while the game runs.
inline float DelayFrames = DefaultDelayFrames;
inline float MoveFrames = DefaultMoveFrames;

// Input.
inline constexpr float ClickHandleArea = 2.5f;  ///< A tap's reach, in cell sides.
inline constexpr float ClickHandleMinRadiusPx = 96;
inline constexpr float ClickSmallGroupRadiusMultiplier = 1.8f;
inline constexpr float BoardPanTapDeadZonePx = 33;
inline constexpr float BoardPanTapDeadZoneScreenShortEdgeFrac = 0.03f;
inline constexpr int BoardMoveSmallSegmentMaxJewels = 2;

// Celebrations.
inline constexpr float JewelSingleCompleteFxDuration = 1;
inline constexpr float BrightmereCompleteFxDuration = 1.5f;
inline constexpr float JewelLevelCompleteFxDuration = 1;
inline constexpr float LevelCompleteCelebrationRingStaggerFrames = 4;
inline constexpr int LevelCompleteCelebrationPerJewelFxMaxRing = 50;
inline constexpr float LevelCompleteCelebrationRiseHoldFrames = 15;
inline constexpr float LevelCompleteCelebrationFallFrames = 7;
inline constexpr float LevelCompleteCelebrationSettleScaleFrames = 7;
inline constexpr float WinPanelAfterLevelCelebrationPadding = 0.05f;
inline constexpr float CompleteToColorCelebrationDelay = 0.7f;
inline constexpr float ColorToLevelCelebrationDelay = 1.7f;

// Other rules.
inline constexpr float LevelPlayIdleStopTimingSeconds = 60;
inline constexpr int LevelRandomPoolMinIndex = 21;
inline constexpr int MagnetSwapQuota = 12;
inline constexpr int DebugMagnetBulkSwapQuota = 50;
inline constexpr int JewelHintMaxIncompleteCount = 3;
inline constexpr float JewelHintShowDelaySeconds = 2;

}  // namespace brightmere::Const
