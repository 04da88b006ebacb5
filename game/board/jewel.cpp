/*
 * Runs a jewel's link to its cell, its lift when selected, the numbering of its layout moves and
 * the effects attached to it. While a layout move is under way, deselecting the jewel leaves its
 * position to that move. Effects are borrowed through Attach and given back through Detach, with
 * one handle for each kind. ResetPoolState clears all this state for the next use.
 */
#include "game/board/jewel.h"

#include <functional>

#include "engine/scene/fields.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "game/board/game_cell.h"
#include "game/data/const.h"
#include "game/fx/gem_block_fx_shared_time_driver.h"
#include "game/fx/jewel_effects.h"
#include "game/rules/celebration.h"

namespace brightmere {
namespace {

// Ten frames up and two down: the drop is five times as quick as the lift.
constexpr float LiftSeconds = 10 * Const::FrameTime;
constexpr float DropSeconds = 2 * Const::FrameTime;

}  // namespace

void Jewel::BindFields(Fields& fields) {
    fields("levelCompleteFX", levelCompleteFX);
}

void Jewel::OnCreate() {
    jewelImage = GetObject().GetOrAddComponent<Image>();
    HideLevelCompleteEmbeddedOverlay();
}

void Jewel::Initialize(int colorId, JewelLook look, JewelEffects& effects) {
    colorId_ = colorId;
    look_ = std::move(look);
    effects_ = effects;
    jewelImage->SetColor({});
    UpdateVisualState();
}

void Jewel::ResetPoolState() {
    InvalidateLayoutMoveCallbacks();
    // Both targets are needed: delayed calls and the celebration run on the jewel, the lift and
    // the drop on its object. This also kills the timers that would have returned the completion
    // effects, so those are detached by hand below.
    KillTweens(*this);
    KillTweens(GetObject());
    HideLevelCompleteEmbeddedOverlay();
    HideBoardHintIdleFx();
    DetachMoveTrail();
    Detach(&JewelEffects::ReturnJewelCompleteFX, completeFX_);
    Detach(&JewelEffects::ReturnBrightmereCompleteFX, colorCompleteFX_);
    PrepareForPlayJewelMoveAnimation();
    SetCurrentCell(nullptr);
    GetObject().SetLocalPosition({});
}

void Jewel::SetCurrentCell(GameCell* cell) {
    // The old cell is let go first, so passing the jewel's present cell again satisfies the
    // assertion. Any other target must be empty, or its occupant would keep a link to a cell that
    // no longer points back. The picture is not refreshed here.
    if (cell_) cell_->jewel_ = nullptr;
    assert(!cell || cell->IsEmpty());
    cell_ = cell;
    if (cell) cell->jewel_ = this;
}

bool Jewel::IsInTray() const {
    return cell_ && cell_->Type() == CellType::Buffer;
}

bool Jewel::IsComplete() const {
    const GameCell* cell = cell_.Get();
    return cell && cell->Type() == CellType::Board && cell->ExpectedColorId() == colorId_;
}

void Jewel::UpdateVisualState() {
    jewelImage->SetSprite(IsComplete() ? look_.complete : look_.loose);
}

void Jewel::SetSelected(bool selected, bool startFxImmediately) {
    // A jewel in its final place ignores selection altogether, while one in a layout move may be
    // deselected but not selected.
    if (selected == selected_ || IsComplete() || (selected && animatingLayoutMove_)) return;
    selected_ = selected;
    if (selected) {
        Lift(startFxImmediately);
    } else {
        Drop();
    }
    UpdateVisualState();
}

void Jewel::Lift(bool withEffect) {
    HideBoardHintIdleFx();
    // A jewel caught on its way down would take that height for its resting place.
    drop_.Kill(Finish::Yes);
    KillTweens(GetObject());
    unselectedLocalPosition = GetObject().LocalPosition();
    if (withEffect) Attach(&JewelEffects::GetJewelFX, selectionFX);
    TweenScale(GetObject(), Const::JewelSelectedRatio, LiftSeconds).SetEase(Ease::OutSine);
    TweenLocalPosition(GetObject(), *unselectedLocalPosition + LiftOffset(), LiftSeconds)
        .SetEase(Ease::OutSine);
}

void Jewel::Drop() {
    RecycleSelectionFX();
    // Taken even during a layout move, so that no outdated resting position is left behind for a
    // later drop.
    const Vec2 rest = TakeRestingPosition();
    if (animatingLayoutMove_) return;
    KillTweens(GetObject());
    TweenScale(GetObject(), 1, DropSeconds).SetEase(Ease::OutSine);
    drop_ = TweenLocalPosition(GetObject(), rest, DropSeconds).SetEase(Ease::OutSine);
}

void Jewel::ClearSelectionImmediate(bool updateVisualState) {
    if (IsComplete()) return;
    selected_ = false;
    RecycleSelectionFX();
    const Vec2 rest = TakeRestingPosition();
    if (!animatingLayoutMove_) {
        KillTweens(GetObject());
        GetObject().SetLocalScale(1);
        GetObject().SetLocalPosition(rest);
    }
    if (updateVisualState) UpdateVisualState();
}

void Jewel::SyncSelectionVisualToCurrentCell() {
    if (!selected_ || !IsInTray()) return;
    KillTweens(GetObject());
    // In a slot the jewel rests at the local origin, so a later drop goes there and not to the
    // place it was lifted from.
    unselectedLocalPosition = Vec2{};
    GetObject().SetLocalScale(Const::JewelSelectedRatio);
    GetObject().SetLocalPosition(LiftOffset());
}

Vec2 Jewel::LiftOffset() const {
    return {0, Const::LiftOffsetRatio * GetObject().Size().y};
}

// Hands over the remembered position and forgets it. With none, it takes the lift off the current
// height: at y 110 with an offset of 10, the rest is 100.
Vec2 Jewel::TakeRestingPosition() {
    return std::exchange(unselectedLocalPosition, std::nullopt)
        .value_or(GetObject().LocalPosition() - LiftOffset());
}

// The number identifies this move. If one move gets 4 and a newer one 5, TryEndLayoutMove(4)
// returns false and leaves the flag up; 5 returns true once, and false if asked again.
int Jewel::BeginLayoutMove() {
    animatingLayoutMove_ = true;
    return ++layoutMoveGeneration_;
}

bool Jewel::TryEndLayoutMove(int generation) {
    return generation == layoutMoveGeneration_ && std::exchange(animatingLayoutMove_, false);
}

void Jewel::InvalidateLayoutMoveCallbacks() {
    animatingLayoutMove_ = false;
    // Without a new number, a move begun later could not be told from the one given up here.
    ++layoutMoveGeneration_;
}

void Jewel::PrepareForPlayJewelMoveAnimation() {
    selected_ = false;
    RecycleSelectionFX();
    // If kept, a later drop could pull the jewel back to where it rested before the move.
    unselectedLocalPosition.reset();
    GetObject().SetLocalScale(1);
}

float Jewel::EffectScale() const {
    // A jewel half as wide as JewelSize gives its effects a scale of 0.5.
    return GetObject().Size().x / Const::JewelSize;
}

void Jewel::Attach(TakeEffect take, Handle<SceneObject>& effect) {
    // An effect already held is kept; borrowing another would overwrite the handle needed to give
    // the first one back.
    if (!effect && effects_) effect = std::invoke(take, *effects_, GetObject(), EffectScale());
}

void Jewel::Detach(ReturnEffect giveBack, Handle<SceneObject>& effect) {
    // The handle is emptied before the return, so a second call finds nothing to give back.
    const Handle<SceneObject> attached = std::exchange(effect, nullptr);
    if (attached && effects_) std::invoke(giveBack, *effects_, *attached);
}

void Jewel::DetachAfter(float seconds, ReturnEffect giveBack, Handle<SceneObject>& effect) {
    if (!effect) return;
    // The handle is captured by reference, so it must be a member of this jewel. The call gives
    // back whatever the handle holds by then.
    DelayedCall(*this, seconds, Clock::Unscaled, [this, giveBack, &effect] { Detach(giveBack, effect); });
}

void Jewel::RecycleSelectionFX() {
    Detach(&JewelEffects::ReturnJewelFX, selectionFX);
}

void Jewel::AttachMoveTrailIfNeeded() {
    Attach(&JewelEffects::AttachJewelBlockTrail, moveTrail);
}

void Jewel::DetachMoveTrail() {
    Detach(&JewelEffects::ReturnJewelBlockTrail, moveTrail);
}

void Jewel::ShowBoardHintIdleFx() {
    if (!cell_ || IsInTray() || selected_ || animatingLayoutMove_ || IsComplete()) return;
    Attach(&JewelEffects::AttachJewelBoardHintIdle, _boardHintIdleFx);
}

void Jewel::HideBoardHintIdleFx() {
    Detach(&JewelEffects::ReturnJewelBoardHintIdle, _boardHintIdleFx);
}

void Jewel::PlayCompleteFX() {
    HideBoardHintIdleFx();
    UpdateVisualState();
    Attach(&JewelEffects::GetJewelCompleteFX, completeFX_);
    DetachAfter(Const::JewelSingleCompleteFxDuration, &JewelEffects::ReturnJewelCompleteFX, completeFX_);
}

void Jewel::PlayColorCompleteFX() {
    UpdateVisualState();
    Attach(&JewelEffects::GetBrightmereCompleteFX, colorCompleteFX_);
    DetachAfter(Const::BrightmereCompleteFxDuration, &JewelEffects::ReturnBrightmereCompleteFX,
                colorCompleteFX_);
}

void Jewel::PlayLevelCompleteFX(int ringIndex) {
    UpdateVisualState();
    StopLevelCompletePoolFx();
    if (levelCompleteFX) ShowLevelCompleteEmbeddedOverlay(ringIndex);
}

void Jewel::PlayLevelCompleteFXForRing(int ringIndex) {
    // The furthest ring allowed is included; jewels beyond it hop but show no overlay.
    if (ringIndex <= Const::LevelCompleteCelebrationPerJewelFxMaxRing) PlayLevelCompleteFX(ringIndex);
}

void Jewel::ShowLevelCompleteEmbeddedOverlay(int ringIndex) {
    // Done while the overlay may still be inactive, which is why the search includes inactive
    // objects.
    PrepareLevelCompleteFxRing(ringIndex);
    levelCompleteFX->SetActive(true);
    levelCompleteFX->SetLocalScale(EffectScale());
    ResetLevelCompleteFxPhase();
    _levelCompleteFxReturnTween = DelayedCall(*this, Const::JewelLevelCompleteFxDuration, Clock::Unscaled,
                                              [this] { HideLevelCompleteEmbeddedOverlay(); });
}

void Jewel::PrepareLevelCompleteFxRing(int ringIndex) const {
    levelCompleteFX->ForEachComponent<GemBlockFXSharedTimeDriver>(
        Search::IncludeInactive, [&](auto& driver) { driver.PrepareForRing(ringIndex); });
}

void Jewel::ResetLevelCompleteFxPhase() const {
    GemBlockFXSharedTimeDriver::SyncAllBelow(*levelCompleteFX);
}

void Jewel::HideLevelCompleteEmbeddedOverlay() {
    StopLevelCompletePoolFx();
    if (levelCompleteFX) levelCompleteFX->SetActive(false);
}

void Jewel::ReturnLevelCompleteFxForSettlementPreviewOnly() {
    HideLevelCompleteEmbeddedOverlay();
}

// One tween and not a sequence of five, since thousands of jewels start theirs in the same frame.
void Jewel::PlayLevelCompleteCelebrationWithMotionFromBoardCenter(int ringIndex) {
    _levelCompleteCelebrationSeq.Kill();
    const Vec2 rest = GetObject().AnchoredPosition();
    const Vec2 scale = GetObject().LocalScale();
    const Vec2 rise{0, rules::CelebrationRise(GetObject().Size().y)};
    const auto hop = [this, rest, scale, rise](float t) {
        // Progress t is turned into seconds here: 0.5 stands for half of CelebrationSeconds. The
        // tween's ease has to stay linear, since any other would distort the timing of the hop's
        // own curve.
        const rules::Hop at = rules::CelebrationHopAt(t * rules::CelebrationSeconds);
        // One change of placement, not two, for each of thousands of jewels in every frame.
        Placement placement = GetObject().GetPlacement();
        placement.anchoredPosition = rest + rise * at.height;
        placement.scale = scale * at.scale;
        GetObject().SetPlacement(placement);
    };
    _levelCompleteCelebrationSeq = TweenProgress(*this, rules::CelebrationSeconds, hop,
                                                 [this, ringIndex] { PlayLevelCompleteFXForRing(ringIndex); })
                                       .SetEase(Ease::Linear)
                                       .SetDelay(rules::CelebrationRingDelay(ringIndex))
                                       .SetClock(Clock::Unscaled);
}

}  // namespace brightmere
