// The magic wand between the press of its button and the end of its effect: a frame over the board, which
// the player drags in whole cells and applies by letting go.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "framework/data/item_type.h"
#include "game/data/grid_pos.h"

namespace brightmere {

class Animator;
class LevelManager;
class SceneObject;
class WinSequence;
struct PointerEvent;

namespace rules {
struct BoardLayout;
}

class MagicWandCaster {
public:
    MagicWandCaster(LevelManager& level, WinSequence& win) : level_(level), win_(win) {}

    /// Null unless the frame is on screen and waiting to be applied.
    SceneObject* AimingFrame() const;
    GridPos TopLeft() const { return currentWandTopLeft; }
    bool IsDragging() const { return drag_.has_value(); }
    bool IsOpenEffectPlaying() const { return _wandFrameOpenAnimPlaying; }

    void OnCastingStateChanged(std::optional<ItemType> casting);
    /// Reads the pointers; for each frame in which the wand is being cast.
    void HandleMagicWandUpdate();
    void ResetMagicWandStateAfterLevelLoad();

private:
    struct Drag {
        int _wandDragFingerId;
        /// From the pointer to the frame's centre, which keeps the frame where it was grabbed.
        Vec2 wandDragOffset;
        bool _wandSelectionMovedSincePointerDown = false;
    };

    SceneObject& Board() const;
    /// This frame's presses on the board, the frame's included.
    std::vector<PointerEvent> NewPresses() const;
    /// Null while there is no board to aim at.
    const rules::BoardLayout* TryGetMagicWandBoardLayout() const;
    void ShowMagicWandFrame();
    void CreateMagicWandFrame();
    void UpdateWandFramePosition() const;
    void RefreshWandFrameSize(float cellSize) const;
    void SetWandFrameBorderVisible(bool visible) const;
    void DestroyMagicWandFrame();

    bool TryConsumeWandPointerDownOnFrame();
    void TryConsumeWandPointerDownOutsideFrame() const;
    void BeginWandDrag(const PointerEvent& press);
    void EndWandDrag() { drag_.reset(); }
    void FollowDrag();
    void ApplyWandDragScreenPosition(Vec2 screen);
    void ExecuteMagicWand(bool dragged);
    Task<> PlayWandFrameOpenThenDestroy();
    /// Also shows the effect.
    Animator* GetWandFrameEffectAnimator() const;
    void StopWandFrameOpenRoutine();

    LevelManager& level_;
    WinSequence& win_;
    Handle<SceneObject> magicWandFrame;
    GridPos currentWandTopLeft;
    std::optional<Drag> drag_;
    bool _wandFrameOpenAnimPlaying = false;
    TaskHandle _wandFrameOpenRoutine;
    Tween followUp_;
    Scope scope_;
};

}  // namespace brightmere
