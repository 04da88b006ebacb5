// The front door to playing the level: pointers go in, and selections, moves and the win come out. While
// it is disabled the board takes no input. It needs a LevelManager that was created before it.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "game/data/grid_pos.h"

namespace brightmere {

class GameCell;
class Jewel;

class GameController final : public Component {
public:
    GameController();
    ~GameController() override;

    /// Null outside the game screen.
    static GameController* Instance();
    static SceneObject* TryGetBoardContainer();

    /// Where a tap finds the jewel: on its cell, even while it is lifted or still flying there.
    static Vec2 GetJewelLogicalCenterScreenPos(const Jewel& jewel);
    /// The side of a cell or a jewel in pixels, zoom included.
    static float GetScreenSize(const SceneObject& square);

    /// In the play stage, with a whole board.
    bool IsGameplayBoardInteractionAllowed() const;
    /// While a booster has the board to itself.
    bool IsBoardViewInteractionBlocked() const;

    void OnBoardPointerDown(const PointerEvent& event);
    void OnBoardPointerDrag(const PointerEvent& event);
    void OnBoardPointerUp(const PointerEvent& event);
    void CancelBoardPanGesture();
    /// One tap, in screen pixels.
    void HandleClick(Vec2 clickScreenPos);

    /// In the order in which they will move.
    const std::vector<Handle<Jewel>>& SelectedJewels() const;
    void SelectJewelAndNeighbors(Jewel& root);
    void ClearSelection();
    /// Moves as much of the selection as fits: into the tray, or onto the empty cells around a board cell.
    void ExecuteBatchMove(GameCell& targetRootSlot);

    /// Flights of every kind, and those among them that touch the tray.
    int ActiveAnimationCount() const;
    int BufferTrayLayoutAnimationCount() const;
    bool IsAnyJewelMoving() const { return ActiveAnimationCount() > 0; }

    /// Looks at the colour of `targetRootSlot`, or at every colour when that is null.
    void CheckWinCondition(const GameCell* targetRootSlot);
    void ExternalTriggerWinCheck();
    bool IsWinPresentationScheduled() const;

    /// The wand's frame while it is being aimed, else null.
    SceneObject* MagicWandFrame() const;
    GridPos CurrentWandTopLeft() const;
    bool IsMagicWandFrameDragging() const;
    bool IsMagicWandOpenEffectPlaying() const;

    /// Forgets the level, and ends all that is still under way for it.
    void ResetLevelState();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Parts;

    bool TakesGestures() const;
    void WinIfAlreadyComplete();

    std::unique_ptr<Parts> parts_;
    bool playHasBegun_ = false;
};

}  // namespace brightmere
