// Every jewel in the air: the flights of moves, of boosters and of the tray closing up. It keeps the two
// counts that the rest of the board waits on, and takes each flight off them exactly once, however it ends.
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace brightmere {

class BoardHints;
class GameCell;
class Jewel;
class LiveBoard;
class SceneObject;

/// One jewel's flight in a move made by the player.
struct MoveFlight {
    float delay = 0;
    bool involvesBufferTrayLayout = false;
    bool enableMoveVibration = true;
    bool playCompletionSfx = true;
    /// Not called for a flight that is cut short.
    std::function<void()> onMoveComplete;
};

class JewelFlights {
public:
    /// How long a jewel of a move takes to regain its shape after it has arrived.
    static constexpr float SettleFrames = 2;

    JewelFlights(LiveBoard& board, BoardHints& hints) : board_(board), hints_(hints) {}

    int ActiveAnimationCount() const { return static_cast<int>(involvesTray_.size()); }
    int BufferTrayLayoutAnimationCount() const { return trayFlights_; }

    /// These two bring the picture to the cell that the jewel has been given already.
    void PlayJewelMoveAnimation(Jewel& jewel, MoveFlight move);
    void SlideToSlot(Jewel& jewel, float delay);
    /// A booster's flight. The jewel has no cell until it lands on `destination`.
    void AnimateJewelToCell(Jewel& jewel, GameCell& destination, bool fromTray);

    /// Ends the jewel's flight where it would have arrived, without any of a landing's consequences.
    void InterruptLayoutMoveIfNeeded(Jewel& jewel);
    void InterruptJewelLayoutMoveIfNeeded(Jewel& jewel) { InterruptLayoutMoveIfNeeded(jewel); }
    static bool IsBufferJewelLogicReadyForInteraction(const Jewel& jewel);
    /// Makes a tray jewel that is still sliding usable at once.
    void PrepareBufferJewelForInteraction(Jewel& jewel);

    /// Lands every flight now, with all that follows from it.
    void LandAll();
    /// Drops every flight where it is, for a board that is about to be cleared.
    void StopAllJewelMotion();

    /// The last flight into, out of or within the tray has ended.
    Signal<> onTraySettled;

private:
    struct Pose {
        Vec2 position;
        Vec2 scale;
        Vec2 size;
    };
    struct Flight {
        Handle<Jewel> jewel;
        Handle<GameCell> target;
        int generation;
        Pose from;
        Pose to;
    };

    Flight TakeOff(Jewel& jewel, GameCell& target, bool inTrayLayer, bool involvesTray);
    /// `onLanded` has to count the flight off.
    Tween Fly(const Flight& flight, float seconds, std::function<Pose(float)> poseAt,
              std::function<void(Jewel&)> onLanded);
    Tween Glide(const Flight& flight, float seconds, std::function<void(Jewel&)> onLanded);
    bool TouchDown(const Flight& flight) const;
    void FinalizeJewelMove(Jewel& jewel, const MoveFlight& move);
    void CountOff(const Jewel& jewel);
    void NotifyBufferTrayLayoutAnimationStarted();
    void NotifyBufferTrayLayoutAnimationFinished();
    void ResetBufferTrayLayoutAnimationTracking();

    LiveBoard& board_;
    BoardHints& hints_;
    /// Has an entry for each jewel in flight.
    std::unordered_map<const Jewel*, bool> involvesTray_;
    int trayFlights_ = 0;
    Scope scope_;
};

}  // namespace brightmere
