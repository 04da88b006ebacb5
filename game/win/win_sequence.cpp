/*
 * Turns a board check into a timed chain of celebrations. A check takes a snapshot, records newly
 * complete colours in the level's shared progress, and queues their effects as delayed calls on
 * one scope. It then queues either tray unlocks or the win. The win brings the board back to rest
 * before showing the popup or the whole-board effect, and ends by triggering settlement on the
 * manager. Because the delays and the reset tween share that scope, resetting it drops the rest of
 * the chain.
 */
#include "game/win/win_sequence.h"

#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"
#include "game/board/board_sounds.h"
#include "game/data/const.h"
#include "game/fx/gem_block_fx_materials.h"
#include "game/level_manager.h"
#include "game/level_parts.h"
#include "game/rules/celebration.h"
#include "game/rules/completion.h"
#include "game/seams/screen_seam.h"
#include "game/seams/stage_seam.h"

namespace brightmere {
namespace {

constexpr int SlotsPerColor = 3;
constexpr float FirstSlotDelaySeconds = 0.25f;
/// The success popup opens this long before the whole-board celebration.
constexpr float WinPanelLeadSeconds = 1;
constexpr float ResetZoomTolerance = 0.02f;
constexpr float ResetPanTolerance = 2;

// Colours take turns: index 0 waits for the base delay alone, and index 2 for two effect durations
// more.
float ColorCelebrationDelay(int index) {
    return Const::CompleteToColorCelebrationDelay + index * Const::BrightmereCompleteFxDuration;
}

}  // namespace

WinSequence::WinSequence(LevelManager& manager) : manager_(manager), level_(manager.Parts()) {}

WinSequence::~WinSequence() {
    Reset();
}

void WinSequence::Reset() {
    scope_.Reset();
    // The delayed call that would have released the ring materials goes with the scope, so they
    // are released here. This also runs when no session was begun.
    GemBlockFXRingMaterialPool::ReleaseSession();
    _winPresentationScheduled = false;
}

void WinSequence::After(float seconds, std::function<void()> action) {
    DelayedCall(scope_, seconds, Clock::Unscaled, std::move(action));
}

void WinSequence::ExternalTriggerWinCheck() {
    level_.hints.RefreshBoardIncompleteJewelHints();
    CheckWinCondition(std::nullopt);
}

void WinSequence::CheckWinCondition(std::optional<int> colorId) {
    const rules::Board board = level_.board.Snapshot();
    const bool won = rules::IsEntireBoardSatisfiedNow(board);
    if (won) {
        StageSeam::Current().EnterCompleteStageIfPlaying();
        ScreenSeam::Current().DismissGameSettingsIfOpen();
    }
    // While a scheduled win is still in the complete stage, later checks register and schedule
    // nothing. In another stage the check goes on, but the flag still keeps a second win
    // presentation from being queued before a reset.
    if (_winPresentationScheduled && StageSeam::Current().IsGameCompleteStage()) return;

    const std::vector<int> colors = RegisterCompletedColors(board, colorId);
    const auto count = static_cast<int>(colors.size());
    ScheduleColorCelebrations(colors);
    if (!won) {
        // A check that wins opens no slots. Its colours only push the win presentation back.
        ScheduleTrayUnlocks(count);
    } else if (!std::exchange(_winPresentationScheduled, true)) {
        ScheduleWinPresentation(count);
    }
}

std::vector<int> WinSequence::RegisterCompletedColors(const rules::Board& board, std::optional<int> only) {
    ColorProgress& progress = level_.colors;
    std::vector<int> celebrated;
    for (int colorId : only ? std::set{*only} : rules::FullyCompleteColors(board)) {
        // A colour passed in by the caller may still be unfinished.
        if (!rules::IsBoardColorFullyComplete(board, colorId)) continue;
        // Recorded before the skip test, so skipped colours count as completed too. With 2
        // recorded, 7 in the skip set and 2, 5 and 7 complete, only 5 is returned, and all three
        // end up recorded.
        if (!progress.completedColors.insert(colorId).second) continue;
        if (!progress.bufferUnlockSkipForInitiallyCompleteColors.contains(colorId))
            celebrated.push_back(colorId);
    }
    return celebrated;
}

void WinSequence::ScheduleColorCelebrations(const std::vector<int>& colors) {
    for (int index = 0; int colorId : colors) {
        After(ColorCelebrationDelay(index++), [this, colorId] {
            AudioManager::Instance().PlayAudio(BoardSound::ColorDone);
            PlayCompleteFXAllBoardJewelsOfColor(colorId);
        });
    }
}

void WinSequence::ScheduleTrayUnlocks(int count) {
    if (count == 0 || !level_.unlocker.UnlocksSlots()) return;
    // The same delay as the first colour's celebration, so the slots start opening along with it.
    // Two colours make two requests of 3 slots, not one of 6.
    After(Const::CompleteToColorCelebrationDelay, [this, count] {
        for (int i = 0; i < count; ++i) level_.unlocker.UnlockBuffer(SlotsPerColor, FirstSlotDelaySeconds);
    });
}

void WinSequence::ScheduleWinPresentation(int celebratedColors) {
    // Nothing to celebrate, so the popup and settlement follow the board reset directly, without
    // the whole-board effect.
    if (celebratedColors == 0) {
        RunBoardVisualResetThen([this] {
            manager_.ShowWinPanel();
            manager_.TriggerSettlement();
        });
        return;
    }
    // Counted from the start of the last colour: with three colours, that is the base delay plus
    // two effect durations.
    const float wholeBoard =
        ColorCelebrationDelay(celebratedColors - 1) + Const::ColorToLevelCelebrationDelay;
    After(wholeBoard - WinPanelLeadSeconds,
          [this] { RunBoardVisualResetThen([this] { manager_.ShowWinPanel(); }); });
    // The first reset takes at most 0.35 s of the 1 s lead, so this one normally finds the board
    // at rest and goes straight on.
    After(wholeBoard,
          [this] { RunBoardVisualResetThen([this] { PlayCompleteFXAllBoardJewelsWholeLevel(); }); });
}

void WinSequence::PlayCompleteFXAllBoardJewelsOfColor(int colorId) const {
    for (const auto& cell : level_.board.AllCells()) {
        // Tested on the live board when the effect starts, so a cell that is no longer complete is
        // passed over.
        if (cell->ExpectedColorId() == colorId && cell->IsComplete())
            cell->OccupyingJewel()->PlayColorCompleteFX();
    }
}

void WinSequence::PlayCompleteFXAllBoardJewelsWholeLevel() {
    const rules::Board board = level_.board.Snapshot();
    const auto center = rules::TryGetBoardCelebrationCenterRect(board);
    if (!center) {
        // Without a centre there is no effect to wait for, yet the level must still settle.
        manager_.TriggerSettlement();
        return;
    }
    GemBlockFXRingMaterialPool::BeginSession();
    for (const rules::Cell& cell : board.Cells()) {
        if (!cell.IsComplete()) continue;
        level_.board.JewelAt(cell.at)->PlayLevelCompleteCelebrationWithMotionFromBoardCenter(
            rules::GetCelebrationChebyshevRingFromCenterRect(cell.at, *center));
    }
    const float length = rules::GetWholeLevelCelebrationEndDelayAfterPlayWholeLevelStart(board);
    After(length + Const::WinPanelAfterLevelCelebrationPadding, [this] {
        GemBlockFXRingMaterialPool::ReleaseSession();
        manager_.TriggerSettlement();
    });
}

bool WinSequence::BoardNeedsVisualResetForWin() const {
    const SceneObject& container = *manager_.boardContainer;
    // A scale of 1.01 counts as at rest and 1.05 does not. The offset is measured as a length, so
    // (1.5, 1.5), about 2.1, needs a reset.
    return std::abs(container.LocalScale().x - 1) > ResetZoomTolerance ||
           Length(container.AnchoredPosition()) > ResetPanTolerance;
}

void WinSequence::RunBoardVisualResetThen(std::function<void()> onDone) {
    // A short move can finish the picture while a long one is still under way. Its jewels would be missing
    // from the popup's figures, and would celebrate in mid-air.
    level_.flights.LandAll();
    // With the board at rest `onDone` runs before this returns; otherwise it runs when the tween
    // ends. Callers must allow for both.
    if (!BoardNeedsVisualResetForWin()) {
        onDone();
        return;
    }
    SceneObject& container = *manager_.boardContainer;
    KillTweens(container);
    Sequence(scope_)
        .Append(TweenScale(container, 1, BoardWinResetTweenDuration).SetEase(Ease::OutCubic))
        .Join(TweenAnchoredPosition(container, {}, BoardWinResetTweenDuration).SetEase(Ease::OutCubic))
        .SetClock(Clock::Unscaled)
        .OnComplete(std::move(onDone));
}

}  // namespace brightmere
