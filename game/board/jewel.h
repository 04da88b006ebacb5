// One jewel: its colour, its cell, and how it looks while selected, complete or celebrating. Where it goes
// and when is decided elsewhere.
#pragma once

#include <optional>

#include "engine/draw/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/data/grid_pos.h"

namespace brightmere {

class GameCell;
class Image;
class JewelEffects;

/// The two pictures of one colour.
struct JewelLook {
    SpriteRef loose;
    SpriteRef complete;
};

class Jewel final : public Component {
public:
    void Initialize(int colorId, JewelLook look, JewelEffects& effects);
    /// Ends whatever the jewel is doing and takes it off its cell, for its return to the pool.
    void ResetPoolState();

    int ColorId() const { return colorId_; }
    /// Null only while a booster has the jewel in the air.
    GameCell* CurrentCell() const { return cell_.Get(); }
    /// Links both ways. The cell must be empty; the old one becomes so.
    void SetCurrentCell(GameCell* cell);
    bool IsInTray() const;
    bool IsComplete() const;
    void UpdateVisualState();

    bool IsSelected() const { return selected_; }
    /// Lifts or drops the jewel. A complete jewel, and one in flight, cannot be selected.
    void SetSelected(bool selected, bool startFxImmediately = true);
    void ClearSelectionImmediate(bool updateVisualState);
    /// Lifts a selected tray jewel again, at once, after it was put on another slot.
    void SyncSelectionVisualToCurrentCell();

    /// A flight keeps the generation that it began with, and may end only while that is still current.
    bool IsAnimatingLayoutMove() const { return animatingLayoutMove_; }
    void SetAnimatingLayoutMove(bool animating) { animatingLayoutMove_ = animating; }
    int LayoutMoveGeneration() const { return layoutMoveGeneration_; }
    int BeginLayoutMove();
    bool TryEndLayoutMove(int generation);
    void InvalidateLayoutMoveCallbacks();
    void PrepareForPlayJewelMoveAnimation();
    void AttachMoveTrailIfNeeded();
    void DetachMoveTrail();

    void ShowBoardHintIdleFx();
    void HideBoardHintIdleFx();
    void PlayCompleteFX();
    void PlayColorCompleteFX();
    void PlayLevelCompleteFX(int ringIndex);
    void PlayLevelCompleteFXForRing(int ringIndex);
    /// Rises, falls and settles, the later the farther `ringIndex` is from the board's centre.
    void PlayLevelCompleteCelebrationWithMotionFromBoardCenter(int ringIndex);
    void ReturnLevelCompleteFxForSettlementPreviewOnly();

    void BindFields(Fields& fields) override;
    void OnCreate() override;

private:
    using TakeEffect = SceneObject* (JewelEffects::*)(SceneObject& jewel, float scale);
    using ReturnEffect = void (JewelEffects::*)(SceneObject& effect);

    /// Effects are designed for a jewel of Const::JewelSize.
    float EffectScale() const;
    Vec2 LiftOffset() const;
    Vec2 TakeRestingPosition();
    void Lift(bool withEffect);
    void Drop();
    void Attach(TakeEffect take, Handle<SceneObject>& effect);
    void DetachAfter(float seconds, ReturnEffect giveBack, Handle<SceneObject>& effect);
    void Detach(ReturnEffect giveBack, Handle<SceneObject>& effect);
    void RecycleSelectionFX();
    void ShowLevelCompleteEmbeddedOverlay(int ringIndex);
    void PrepareLevelCompleteFxRing(int ringIndex) const;
    void ResetLevelCompleteFxPhase() const;
    void HideLevelCompleteEmbeddedOverlay();
    void StopLevelCompletePoolFx() const { _levelCompleteFxReturnTween.Kill(); }

    int colorId_ = NoColor;
    JewelLook look_;
    Handle<GameCell> cell_;
    bool selected_ = false;
    bool animatingLayoutMove_ = false;
    int layoutMoveGeneration_ = 0;
    std::optional<Vec2> unselectedLocalPosition;
    Tween drop_;

    Handle<Image> jewelImage;
    Handle<SceneObject> levelCompleteFX;
    Handle<JewelEffects> effects_;
    Handle<SceneObject> selectionFX;
    Handle<SceneObject> moveTrail;
    Handle<SceneObject> _boardHintIdleFx;
    Handle<SceneObject> completeFX_;
    Handle<SceneObject> colorCompleteFX_;
    Tween _levelCompleteCelebrationSeq;
    Tween _levelCompleteFxReturnTween;
};

}  // namespace brightmere
