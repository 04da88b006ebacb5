#include "game/board/jewel.h"

#include "engine/scene/fields.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "game/board/game_cell.h"
#include "game/data/const.h"
#include "game/fx/gem_block_fx_shared_time_driver.h"
#include "game/fx/jewel_effects.h"

namespace brightmere {
namespace {

constexpr float LiftSeconds = 10 * Const::FrameTime;
constexpr float DropSeconds = 2 * Const::FrameTime;

constexpr float RiseSeconds = Const::LevelCompleteCelebrationRiseHoldFrames * Const::FrameTime;
constexpr float FallSeconds = Const::LevelCompleteCelebrationFallFrames * Const::FrameTime;
constexpr float SettleSeconds = Const::LevelCompleteCelebrationSettleScaleFrames * Const::FrameTime;
constexpr float CelebrationSeconds = RiseSeconds + FallSeconds + SettleSeconds;
constexpr float RiseRatio = 0.2f;
constexpr float RisenScale = 1.1f;
constexpr float FallenScale = 0.9f;

struct Hop {
    float height;  ///< From 0 to 1.
    float scale;
};

Hop CelebrationHopAt(float seconds) {
    if (seconds < RiseSeconds) {
        const float t = Evaluate(Ease::OutQuad, seconds / RiseSeconds);
        return {t, Lerp(1, RisenScale, t)};
    }
    if (seconds < RiseSeconds + FallSeconds) {
        const float t = Evaluate(Ease::InQuad, (seconds - RiseSeconds) / FallSeconds);
        return {1 - t, Lerp(RisenScale, FallenScale, t)};
    }
    const float left = (CelebrationSeconds - seconds) / SettleSeconds;
    return {0, Lerp(FallenScale, 1, Evaluate(Ease::InOutSine, 1 - left))};
}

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
    KillTweens(*this);
    KillTweens(GetObject());
    HideLevelCompleteEmbeddedOverlay();
    HideBoardHintIdleFx();
    DetachMoveTrail();
    Detach(JewelEffect::Complete, completeFX_);
    Detach(JewelEffect::ColorComplete, colorCompleteFX_);
    PrepareForPlayJewelMoveAnimation();
    SetCurrentCell(nullptr);
    GetObject().SetLocalPosition({});
}

void Jewel::SetCurrentCell(GameCell* cell) {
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
    if (withEffect) Attach(JewelEffect::Selection, selectionFX);
    TweenScale(GetObject(), Const::JewelSelectedRatio, LiftSeconds).SetEase(Ease::OutSine);
    TweenLocalPosition(GetObject(), *unselectedLocalPosition + LiftOffset(), LiftSeconds)
        .SetEase(Ease::OutSine);
}

void Jewel::Drop() {
    RecycleSelectionFX();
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
    unselectedLocalPosition = Vec2{};
    GetObject().SetLocalScale(Const::JewelSelectedRatio);
    GetObject().SetLocalPosition(LiftOffset());
}

Vec2 Jewel::LiftOffset() const {
    return {0, Const::LiftOffsetRatio * GetObject().Size().y};
}

Vec2 Jewel::TakeRestingPosition() {
    return std::exchange(unselectedLocalPosition, std::nullopt)
        .value_or(GetObject().LocalPosition() - LiftOffset());
}

int Jewel::BeginLayoutMove() {
    animatingLayoutMove_ = true;
    return ++layoutMoveGeneration_;
}

bool Jewel::TryEndLayoutMove(int generation) {
    return generation == layoutMoveGeneration_ && std::exchange(animatingLayoutMove_, false);
}

void Jewel::InvalidateLayoutMoveCallbacks() {
    animatingLayoutMove_ = false;
    ++layoutMoveGeneration_;
}

void Jewel::PrepareForPlayJewelMoveAnimation() {
    selected_ = false;
    RecycleSelectionFX();
    unselectedLocalPosition.reset();
    GetObject().SetLocalScale(1);
}

float Jewel::EffectScale() const {
    return GetObject().Size().x / Const::JewelSize;
}

void Jewel::Attach(JewelEffect kind, Handle<SceneObject>& effect) {
    if (!effect && effects_) effect = effects_->Attach(kind, GetObject(), EffectScale());
}

void Jewel::AttachFor(JewelEffect kind, Handle<SceneObject>& effect, float seconds) {
    Attach(kind, effect);
    if (effect) DelayedCall(*this, seconds, Clock::Unscaled, [this, kind, &effect] { Detach(kind, effect); });
}

void Jewel::Detach(JewelEffect kind, Handle<SceneObject>& effect) {
    const Handle<SceneObject> attached = std::exchange(effect, nullptr);
    if (attached && effects_) effects_->Return(kind, *attached);
}

void Jewel::RecycleSelectionFX() {
    Detach(JewelEffect::Selection, selectionFX);
}

void Jewel::AttachMoveTrailIfNeeded() {
    Attach(JewelEffect::Trail, moveTrail);
}

void Jewel::DetachMoveTrail() {
    Detach(JewelEffect::Trail, moveTrail);
}

void Jewel::ShowBoardHintIdleFx() {
    if (!cell_ || IsInTray() || selected_ || animatingLayoutMove_ || IsComplete()) return;
    Attach(JewelEffect::Hint, _boardHintIdleFx);
}

void Jewel::HideBoardHintIdleFx() {
    Detach(JewelEffect::Hint, _boardHintIdleFx);
}

void Jewel::PlayCompleteFX() {
    HideBoardHintIdleFx();
    UpdateVisualState();
    AttachFor(JewelEffect::Complete, completeFX_, Const::JewelSingleCompleteFxDuration);
}

void Jewel::PlayColorCompleteFX() {
    UpdateVisualState();
    AttachFor(JewelEffect::ColorComplete, colorCompleteFX_, Const::BrightmereCompleteFxDuration);
}

void Jewel::PlayLevelCompleteFX(int ringIndex) {
    UpdateVisualState();
    StopLevelCompletePoolFx();
    if (levelCompleteFX) ShowLevelCompleteEmbeddedOverlay(ringIndex);
}

void Jewel::PlayLevelCompleteFXForRing(int ringIndex) {
    if (ringIndex <= Const::LevelCompleteCelebrationPerJewelFxMaxRing) PlayLevelCompleteFX(ringIndex);
}

void Jewel::ShowLevelCompleteEmbeddedOverlay(int ringIndex) {
    levelCompleteFX->ForEachComponent<GemBlockFXSharedTimeDriver>(
        Search::IncludeInactive, [&](auto& driver) { driver.PrepareForRing(ringIndex); });
    levelCompleteFX->SetActive(true);
    levelCompleteFX->SetLocalScale(EffectScale());
    GemBlockFXSharedTimeDriver::SyncAllBelow(*levelCompleteFX);
    _levelCompleteFxReturnTween = DelayedCall(*this, Const::JewelLevelCompleteFxDuration, Clock::Unscaled,
                                              [this] { HideLevelCompleteEmbeddedOverlay(); });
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
    const Vec2 rise{0, RiseRatio * GetObject().Size().y};
    const auto hop = [this, rest, scale, rise](float t) {
        const Hop at = CelebrationHopAt(t * CelebrationSeconds);
        GetObject().SetAnchoredPosition(rest + rise * at.height);
        GetObject().SetLocalScale(scale * at.scale);
    };
    _levelCompleteCelebrationSeq =
        TweenProgress(*this, CelebrationSeconds, hop,
                      [this, ringIndex] { PlayLevelCompleteFXForRing(ringIndex); })
            .SetEase(Ease::Linear)
            .SetDelay(ringIndex * Const::LevelCompleteCelebrationRingStaggerFrames * Const::FrameTime)
            .SetClock(Clock::Unscaled);
}

}  // namespace brightmere
