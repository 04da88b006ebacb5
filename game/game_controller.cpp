/*
 * Joins pointer events, boosters and the frame update to the parts that play a level. The parts
 * are built once on creation, over the level manager, and nearly all methods here either test
 * whether input is allowed or pass a call on to one of them. Two gates decide: the board must be
 * ready for play, and for gestures no booster may be in use besides. Pointer events go to the
 * view, which tells a tap from a pan, and taps go on to the resolver. Starting a booster drops the
 * selection and the pan in progress.
 */
#include "game/game_controller.h"

#include <numbers>

#include "engine/runtime/screen.h"
#include "game/boosters/item_manager.h"
#include "game/boosters/magic_wand_caster.h"
#include "game/input/board_view.h"
#include "game/input/tap_resolver.h"
#include "game/level_manager.h"
#include "game/level_parts.h"
#include "game/moves/batch_mover.h"
#include "game/moves/selection.h"
#include "game/rules/completion.h"
#include "game/seams/stage_seam.h"
#include "game/win/win_sequence.h"

namespace brightmere {
namespace {

// The controller in charge, set on creation and cleared on destruction.
Handle<GameController> instance;

}  // namespace

// Members are initialised in the order of declaration, and later ones take references to earlier
// ones. Moving `selection` below `mover`, for instance, would hand the mover an object not yet
// built.
struct GameController::Parts {
    LevelManager& manager;
    LevelParts& level = manager.Parts();
    Selection selection{level};
    WinSequence win{manager};
    BatchMover mover{level, selection, win};
    TapResolver taps{level, selection, mover};
    BoardView view{level};
    MagicWandCaster wand{manager, win};
};

// Defined here because destroying the parts needs the complete type, which only this file has.
GameController::GameController() = default;
GameController::~GameController() = default;

GameController* GameController::Instance() {
    return instance.Get();
}

SceneObject* GameController::TryGetBoardContainer() {
    const LevelManager* level = LevelManager::Instance();
    return level ? level->boardContainer.Get() : nullptr;
}

Vec2 GameController::GetJewelLogicalCenterScreenPos(const Jewel& jewel) {
    const GameCell* cell = jewel.CurrentCell();
    // The cell counts while the jewel has one, wherever the jewel itself is drawn at the moment.
    return (cell ? cell->GetObject() : jewel.GetObject()).ScreenCenter();
}

float GameController::GetScreenSize(const SceneObject& square) {
    const auto corners = square.WorldCorners();
    // Corners 0 and 2 are opposite, so this is the diagonal divided by the root of 2: about 141.4
    // pixels give a side of 100. It holds for a turned square too.
    return Distance(Camera::WorldToScreen(corners[0]), Camera::WorldToScreen(corners[2])) /
           std::numbers::sqrt2_v<float>;
}

void GameController::OnCreate() {
    // The level manager has to exist first, as the parts keep a reference to it.
    assert(LevelManager::Instance());
    instance = this;
    parts_ = std::make_unique<Parts>(*LevelManager::Instance());
    // Each level that becomes ready gets its own check for a board that is already complete.
    parts_->manager.OnLevelGameplayReady.Subscribe(*this, [this](int) { playHasBegun_ = false; });
}

void GameController::OnStart() {
    if (!ItemManager::Instance()) return;
    ItemManager::Instance()->onCastingStateChanged.Subscribe(*this, [this](std::optional<ItemType> casting) {
        // A value means that casting starts. When it ends only the wand is told, as there is no
        // gesture left to drop.
        if (casting) {
            ClearSelection();
            CancelBoardPanGesture();
        }
        parts_->wand.OnCastingStateChanged(casting);
    });
}

void GameController::OnUpdate() {
    // Stands before the early return, so that a pan is dropped even when the board is closed to
    // play.
    if (!TakesGestures()) CancelBoardPanGesture();
    if (!IsGameplayBoardInteractionAllowed()) return;
    // The exchange lets this through once a level, in the first frame in which the board can be
    // played.
    if (!std::exchange(playHasBegun_, true)) WinIfAlreadyComplete();
    // While the wand is being cast it takes the frame, and zooming waits.
    if (ItemManager::IsCastingMagicWand()) {
        parts_->wand.HandleMagicWandUpdate();
    } else if (TakesGestures()) {
        parts_->view.UpdateZoom();
    }
}

// A save taken between a booster's last landing and its win check holds a finished board.
void GameController::WinIfAlreadyComplete() {
    if (rules::IsEntireBoardSatisfiedNow(parts_->level.board.Snapshot())) ExternalTriggerWinCheck();
}

void GameController::OnDisable() {
    CancelBoardPanGesture();
}

void GameController::OnDestroy() {
    // If another controller has taken over since, its entry stays.
    if (instance == this) instance = nullptr;
}

bool GameController::IsGameplayBoardInteractionAllowed() const {
    // The board container is part of the test, as it may be gone while the other conditions still
    // hold.
    return StageSeam::Current().IsInPlayState() && parts_->manager.IsBoardReadyForGameplay() &&
           !parts_->manager.IsLevelLoading() && TryGetBoardContainer();
}

bool GameController::IsBoardViewInteractionBlocked() const {
    // Without an item manager no booster can be in progress, but the wand's opening effect still
    // counts.
    const ItemManager* items = ItemManager::Instance();
    return (items && items->IsBoosterUseInProgress()) || IsMagicWandOpenEffectPlaying();
}

bool GameController::TakesGestures() const {
    // The stricter gate: it also asks that this component is enabled and that no booster holds the
    // board.
    return IsEnabled() && IsGameplayBoardInteractionAllowed() && !IsBoardViewInteractionBlocked();
}

// Pointer events come before the frame's update. The press that puts the wand away is therefore never
// tracked, and its release is no tap.
void GameController::OnBoardPointerDown(const PointerEvent& event) {
    if (TakesGestures()) parts_->view.Press(event);
}

void GameController::OnBoardPointerDrag(const PointerEvent& event) {
    if (TakesGestures()) parts_->view.Drag(event);
}

void GameController::OnBoardPointerUp(const PointerEvent& event) {
    // Cancelling comes before `Release`, so the view is asked about a gesture that has already
    // been dropped and not about a live one.
    if (event.cancelled || !TakesGestures()) CancelBoardPanGesture();
    if (parts_->view.Release(event)) HandleClick(event.position);
}

void GameController::CancelBoardPanGesture() {
    parts_->view.CancelBoardPanGesture();
}

void GameController::HandleClick(Vec2 clickScreenPos) {
    // This asks only the wider gate, so a click passed in directly is not held back by a booster
    // in use.
    if (IsGameplayBoardInteractionAllowed()) parts_->taps.HandleClick(clickScreenPos);
}

const std::vector<Handle<Jewel>>& GameController::SelectedJewels() const {
    return parts_->selection.Jewels();
}

void GameController::SelectJewelAndNeighbors(Jewel& root) {
    parts_->selection.SelectJewelAndNeighbors(root);
}

void GameController::ClearSelection() {
    parts_->selection.ClearSelection();
}

void GameController::ExecuteBatchMove(GameCell& targetRootSlot) {
    parts_->mover.ExecuteBatchMove(targetRootSlot);
}

int GameController::ActiveAnimationCount() const {
    return parts_->level.flights.ActiveAnimationCount();
}

int GameController::BufferTrayLayoutAnimationCount() const {
    return parts_->level.flights.BufferTrayLayoutAnimationCount();
}

void GameController::CheckWinCondition(const GameCell* targetRootSlot) {
    // Only a target on the board names a colour to check. A null target or a slot elsewhere passes
    // none.
    const bool onBoard = targetRootSlot && targetRootSlot->Type() == CellType::Board;
    parts_->win.CheckWinCondition(onBoard ? std::optional(targetRootSlot->ExpectedColorId()) : std::nullopt);
}

void GameController::ExternalTriggerWinCheck() {
    parts_->win.ExternalTriggerWinCheck();
}

bool GameController::IsWinPresentationScheduled() const {
    return parts_->win.IsWinPresentationScheduled();
}

SceneObject* GameController::MagicWandFrame() const {
    return parts_->wand.AimingFrame();
}

GridPos GameController::CurrentWandTopLeft() const {
    return parts_->wand.TopLeft();
}

bool GameController::IsMagicWandFrameDragging() const {
    return parts_->wand.IsDragging();
}

bool GameController::IsMagicWandOpenEffectPlaying() const {
    return parts_->wand.IsOpenEffectPlaying();
}

void GameController::ResetLevelState() {
    // Selection, pan, win state and wand are all cleared, so nothing of the last level reaches
    // into the next. The parts themselves stay.
    ClearSelection();
    CancelBoardPanGesture();
    parts_->win.Reset();
    parts_->wand.ResetMagicWandStateAfterLevelLoad();
}

}  // namespace brightmere
