/*
 * Takes a level from loading through play to settlement, and leaves the work on the board to the
 * parts. The loader reports back by signal: a built level is announced, a failed one ends the
 * analytics session and is passed to the screen. Loads, replays and debug layouts first go through
 * `EndAttempt`, so that nothing of the old attempt runs on into the new one. The stored level and
 * `currentLevelIndex` change together, both on a load and on a win.
 */
#include "game/level_manager.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "engine/scene/fields.h"
#include "framework/core/event_center.h"
#include "framework/data/data_manager.h"
#include "game/boosters/booster_effects.h"
#include "game/boosters/item_manager.h"
#include "game/game_controller.h"
#include "game/level_parts.h"
#include "game/levels/level_loader.h"
#include "game/levels/level_random_pool.h"
#include "game/progress/game_session_stats.h"
#include "game/progress/level_analytics_session.h"
#include "game/progress/level_progress.h"
#include "game/progress/level_progress_persistence.h"
#include "game/seams/analytics_seam.h"
#include "game/seams/screen_seam.h"
#include "game/seams/stage_seam.h"

namespace brightmere {
namespace {

Handle<LevelManager> instance;

/// Level numbers stop at the largest int: one typed into the debug panel, or read from a damaged store, can
/// be that high, and counting past it would wrap to a negative level.
int LevelAfter(int level, int delta) {
    // Added in 64 bits and then clamped: the largest int plus 1 stays the largest int, and level 3
    // with -5 gives -2, which becomes 1.
    const auto target = static_cast<long long>(level) + delta;
    return static_cast<int>(std::clamp<long long>(target, 1, std::numeric_limits<int>::max()));
}

}  // namespace

// Defined here because the `unique_ptr` members need `LevelParts` and `LevelLoader` as complete
// types, and the header merely declares them.
LevelManager::LevelManager() = default;
LevelManager::~LevelManager() = default;

LevelManager* LevelManager::Instance() {
    return instance.Get();
}

void LevelManager::BindFields(Fields& fields) {
    assets_.Bind(fields);
    fields.Required("boardContainer", boardContainer);
    fields.Required("bufferContainer", bufferContainer);
}

void LevelManager::OnCreate() {
    currentLevelIndex = DataManager::LevelId();
    parts_ = std::make_unique<LevelParts>(assets_, SceneObject::Create("ObjectPools", &GetObject()),
                                          BoardLayers{boardContainer, bufferContainer});
    loader_ = std::make_unique<LevelLoader>(*parts_);
    loader_->onBuilt.Subscribe(*this, [this](int level) { AnnounceLevel(level); });
    loader_->onFailed.Subscribe(*this, [](int level) {
        LevelAnalyticsSession::EndSession();
        ScreenSeam::Current().ReportLevelLoadFailed(level);
    });
    // Set last, so whoever finds the instance also finds its parts and its loader.
    instance = this;
}

void LevelManager::OnDestroy() {
    // Another manager may have taken the place by now, and its entry must stay.
    if (instance == this) instance = nullptr;
}

void LevelManager::EnsureLevelLoadedForGameplay() {
    // Calling `LoadLevelIndex` now would throw away the running load and start over.
    if (IsLevelLoading()) return;
    const int stored = DataManager::LevelId();
    // A different stored level is loaded even after a failure. The same level is loaded if it has
    // no board yet, but not if it has failed, so repeated calls do not retry it; `LoadLevelIndex`
    // does.
    if (stored != currentLevelIndex || !(IsBoardReadyForGameplay() || HasLoadFailed()))
        LoadLevelIndex(stored);
}

void LevelManager::LoadLevelIndex(int level) {
    EndAttempt();
    currentLevelIndex = level;
    DataManager::SetLevelId(level);
    if (ItemManager* items = ItemManager::Instance()) items->CheckUnlocks(level);
    loader_->Load(level);
}

// Lays out nothing itself: callers go on to load a level or to set out the jewels.
void LevelManager::EndAttempt() {
    if (GameController* controller = GameController::Instance()) controller->ResetLevelState();
    parts_->Halt();
    ResetSettlementUiState();
}

void LevelManager::ResetSettlementUiState() {
    // Both flags let their action through once. Left set, they would keep the next attempt from
    // settling or showing its win panel.
    _successPanelOpenRequested = false;
    _settlementTriggered = false;
}

void LevelManager::AnnounceLevel(int level) {
    // Counts jewels on the board, so it has to wait for the build. The hints are refreshed before
    // the signal, so listeners find them up to date.
    LevelAnalyticsSession::SetTotalTargetJewelCount(LevelAnalyticsSession::CountTargetJewelsOnBoard());
    parts_->hints.RefreshBoardIncompleteJewelHints();
    OnLevelGameplayReady.Raise(level);
    AnalyticsSeam::Current().AnalyticLevelStart();
}

void LevelManager::LoadThroughLoadStage(int level, EnterWay way) {
    LevelAnalyticsSession::SetPendingEnterWay(way);
    StageSeam::Current().EnterLoadStage();
    LoadLevelIndex(level);
}

void LevelManager::LoadNextLevel() {
    ScreenSeam::Current().EnsureBoardRestoredBeforeNextLevelLoad();
    RestoreBoardAfterSettlement();
    // Adds nothing to the number, because `CommitLevelWinProgress` has already stored the next
    // level; adding one here would skip a level.
    LoadThroughLoadStage(DataManager::LevelId(), EnterWay::Complete);
}

void LevelManager::LoadPrevLevel() {
    // Level 1 has none before it and is loaded again.
    LoadThroughLoadStage(std::max(currentLevelIndex - 1, 1), EnterWay::LoadOrHome);
}

void LevelManager::ReplayLevel() {
    LevelProgressPersistence::Delete(currentLevelIndex);
    LevelAnalyticsSession::SetPendingEnterWay(EnterWay::Replay);
    // After a failed load, or once a win has moved the number on, the board does not show this
    // level, so there is nothing to reset and it takes a full load.
    if (!IsCurrentLevelOnBoard()) {
        LoadLevelIndex(currentLevelIndex);
        return;
    }
    // Resetting in place bypasses the loader, so the session and the statistics are renewed here.
    // The old session is closed before the new one begins, or the end would be reported for the
    // wrong one.
    if (LevelAnalyticsSession::IsSessionActive()) AnalyticsSeam::Current().AnalyticLevelEnd(0);
    LevelAnalyticsSession::BeginSessionForLevel(currentLevelIndex, true);
    GameSessionStats::ResetForNewLevel();

    EndAttempt();
    parts_->board.Layers().ResetView();
    parts_->LayOutJewels(CurrentLevelData()->InitialBoard);
    // Has to follow the layout, which it reads, and `EndAttempt`, which empties the colour state
    // it fills.
    parts_->RefreshInitiallyCompleteColorsBufferUnlockRule();
    parts_->hints.RefreshBoardIncompleteJewelHints();
    AnalyticsSeam::Current().AnalyticLevelStart();
}

int LevelManager::GetTotalLevels() {
    return loader_->GetTotalLevels();
}

void LevelManager::InvalidateTotalLevelCountCache() {
    loader_->InvalidateTotalLevelCountCache();
}

bool LevelManager::IsLevelLoading() const {
    return loader_->IsLoading();
}

bool LevelManager::HasLoadFailed() const {
    return loader_->HasFailed();
}

bool LevelManager::IsBoardReadyForGameplay() const {
    return CurrentLevelData() && !AllCells().empty() && !HasLoadFailed();
}

bool LevelManager::IsCurrentLevelOnBoard() const {
    // After a win the number is one ahead of the board: level 7 is built while the index says 8.
    // This is then false, which keeps `TrySaveLevelProgress` from saving the won board as progress
    // in level 8.
    return loader_->BuiltLevel() == currentLevelIndex;
}

const LevelData* LevelManager::CurrentLevelData() const {
    return parts_->board.Level();
}

const std::vector<Handle<GameCell>>& LevelManager::AllCells() const {
    return parts_->board.AllCells();
}

const std::vector<Handle<Jewel>>& LevelManager::AllJewels() const {
    return parts_->board.AllJewels();
}

GameCell* LevelManager::CellAt(GridPos at) const {
    return parts_->board.CellAt(at);
}

float LevelManager::BoardCellSize() const {
    return parts_->board.Layout().cellSize;
}

int LevelManager::GetBufferTrayRowCount() const {
    return parts_->tray.GetBufferTrayRowCount();
}

int LevelManager::UnlockedBufferSlots() const {
    return parts_->tray.UnlockedBufferSlots();
}

bool LevelManager::HasJewelsInBuffer() const {
    return parts_->tray.HasJewelsInBuffer();
}

void LevelManager::CompactBuffer(bool groupByColor) {
    parts_->compactor.CompactBuffer(groupByColor);
}

bool LevelManager::ExecuteMagicWandArea(GridPos topLeft) {
    return PlayMagicWand(*parts_, topLeft);
}

bool LevelManager::ExecuteBroom() {
    return PlayBroom(*parts_);
}

bool LevelManager::ExecuteMagnet() {
    return PlayMagnet(*parts_);
}

void LevelManager::TrySaveLevelProgress() {
    // A save describes a board at rest, so it is skipped while a jewel is between two cells.
    if (parts_->flights.ActiveAnimationCount() > 0 || !IsCurrentLevelOnBoard()) return;
    if (StageSeam::Current().IsGameCompleteStage()) return;
    if (!LevelProgressPersistence::ShouldSaveProgress(currentLevelIndex)) return;
    LevelProgressPersistence::Save(currentLevelIndex, CaptureLevelProgress(*parts_));
}

void LevelManager::CommitLevelWinProgress() {
    // Needs its name: an unnamed temporary would end on this line, while this one spans all the
    // changes below.
    const Preferences::Transaction win;
    // Deleted before the number advances, or the save of the next level would go instead.
    LevelProgressPersistence::Delete(currentLevelIndex);
    currentLevelIndex = LevelAfter(currentLevelIndex, 1);
    DataManager::SetLevelId(currentLevelIndex);
}

void LevelManager::ShowWinPanel() {
    ScreenSeam& screens = ScreenSeam::Current();
    // The flag is set even when the screen already shows the panel, so later calls stop here until
    // the next attempt.
    if (std::exchange(_successPanelOpenRequested, true) || screens.IsSuccessPanelShown()) return;
    screens.DismissGameSettingsIfOpen();
    screens.ShowSuccessPanel(
        *boardContainer,
        {GameSessionStats::FormatPlayTimeForUi(), std::to_string(GameSessionStats::PlayerBatchMoveCount()),
         std::to_string(GameSessionStats::JewelCompleteTransitionCount())});
}

void LevelManager::TriggerSettlement() {
    // Set before anything else happens, so a listener that calls back in during the broadcast does
    // not settle the level twice.
    if (std::exchange(_settlementTriggered, true)) return;
    StageSeam::Current().EnterCompleteStage();
    // Done before the broadcast, so its listeners meet jewels already without their win effects.
    StripBoardJewelsLevelWinFxBeforeSuccessInstantiate();
    EventCenter::Broadcast(EventType::LevelSuccess);
}

void LevelManager::StripBoardJewelsLevelWinFxBeforeSuccessInstantiate() const {
    for (const auto& jewel : AllJewels()) jewel->ReturnLevelCompleteFxForSettlementPreviewOnly();
}

void LevelManager::HideBoardForSettlement() {
    if (boardContainer) boardContainer->SetActive(false);
}

void LevelManager::RestoreBoardAfterSettlement() {
    if (boardContainer) boardContainer->SetActive(true);
}

void LevelManager::DebugLoadLevelByOffset(int delta) {
    if (delta == 0) return;
    const int target = LevelAfter(currentLevelIndex, delta);
    // With 12 levels, going from 10 by +5 gives 15, which is past the end, so the pool's binding
    // is cleared before the load.
    if (target > GetTotalLevels()) LevelRandomPool::ClearDisplayBinding();
    LoadThroughLoadStage(target, EnterWay::LoadOrHome);
}

bool LevelManager::DebugTryAddBufferRow(std::string& message) {
    BufferTray& tray = parts_->tray;
    // Both refusals share this branch; the message then tells which of them it was.
    if (!loader_->BuiltLevel() || tray.IsUnderTutorialRules()) {
        message = loader_->BuiltLevel() ? "Cannot add rows during level 1 tutorial" : "Level not ready";
        return false;
    }
    // Selection, flights and the unlock animation are settled first, because changing the rows
    // changes the slots they work with.
    if (GameController* controller = GameController::Instance()) controller->ClearSelection();
    parts_->flights.LandAll();
    parts_->unlocker.CancelBufferUnlockAnimation();

    int removed = 0;
    // The button goes round: below the maximum it adds a row, and at the maximum it falls back to
    // the minimum. Only that second case can remove jewels, so `removed` otherwise stays 0 and the
    // message leaves it out.
    if (tray.GetBufferTrayRowCount() < rules::MaxBufferTrayRows) {
        tray.AddRow();
    } else {
        removed = tray.RebuildBufferTrayForDebugRowCount(rules::MinBufferTrayRows);
    }
    message = fmt::format("Buffer tray: {}/{} rows", tray.GetBufferTrayRowCount(), rules::MaxBufferTrayRows);
    if (removed > 0) message += fmt::format(" ({} jewels removed)", removed);
    return true;
}

void LevelManager::DebugUnlockAllBufferSlotsInstant() {
    // Cancelled first, so a running unlock does not play on over slots that are already open.
    parts_->unlocker.CancelBufferUnlockAnimation();
    parts_->tray.OpenSlots(parts_->tray.GetBufferTraySlotCount());
}

// Needs this level on the board, since the level data is null without one; both callers test for
// that. It runs no win check.
void LevelManager::ApplyDebugSolvedBoardLayoutInstant() {
    EndAttempt();
    parts_->LayOutJewels(CurrentLevelData()->CompleteBoard);
}

void LevelManager::DebugSnapAllJewelsToSolvedLayoutWithoutWinCheck() {
    if (IsCurrentLevelOnBoard()) ApplyDebugSolvedBoardLayoutInstant();
}

void LevelManager::DebugForceCompleteCurrentLevelAndShowSettlement() {
    // The controller is tested before the board changes, so the solved layout is not set out
    // without the win check that should follow.
    if (!IsCurrentLevelOnBoard() || !GameController::Instance()) return;
    ApplyDebugSolvedBoardLayoutInstant();
    GameController::Instance()->ExternalTriggerWinCheck();
}

}  // namespace brightmere
