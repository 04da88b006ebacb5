// Opens tray slots as a reward: each pops open in turn, and the badge of the next one flies on ahead.
// Requests that come during an animation wait for it.
#pragma once

#include <queue>

#include "engine/tween/tween.h"

namespace brightmere {

class BufferTray;
class GameCell;
class LiveBoard;
class SceneObject;
struct BoardAssets;

class TrayUnlocker {
public:
    TrayUnlocker(const BoardAssets& assets, LiveBoard& board, BufferTray& tray)
        : assets_(assets), board_(board), tray_(tray) {}

    /// False in the tutorial's tray, and in the experiment that opens every slot from the start.
    bool UnlocksSlots() const;
    void UnlockBuffer(int count, float initialDelay);
    /// Forgets the requests. The slots are left half drawn, for the caller to open or rebuild.
    void CancelBufferUnlockAnimation();

private:
    struct Request {
        int count;
        float initialDelay;
    };

    void ProcessNextBufferUnlock();
    void AnimateBufferUnlock(int previous, int unlocked, float initialDelay);
    void CreateFlyingBadge(GameCell& from);
    void AppendSlotOpening(GameCell& slot, const GameCell* next) const;
    void DestroyBufferUnlockFlyingOverlays();

    const BoardAssets& assets_;
    LiveBoard& board_;
    BufferTray& tray_;
    std::queue<Request> unlockQueue;
    bool isBufferAnimating = false;
    Sequence _bufferUnlockSeq;
    Handle<SceneObject> _bufferUnlockFlyingOverlay;
    Scope scope_;
};

}  // namespace brightmere
