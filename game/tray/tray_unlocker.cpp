/*
 * Opens tray slots one after another with an animation. Requests wait in a queue and play one at a
 * time, each starting the next when it completes. The tray's unlocked count rises as soon as a
 * request starts, while each slot's own lock opens during its part of the sequence.
 */
#include "game/tray/tray_unlocker.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "framework/data/exp_manager.h"
#include "game/board/live_board.h"
#include "game/tray/buffer_tray.h"

namespace brightmere {
namespace {

constexpr float SlotPopSeconds = 0.1f;
constexpr float BadgeFlightSeconds = 0.2f;

}  // namespace

bool TrayUnlocker::UnlocksSlots() const {
    return !ExpManager::BufferUnlock() && !tray_.IsUnderTutorialRules();
}

void TrayUnlocker::UnlockBuffer(int count, float initialDelay) {
    // In the experiment the slots are open already, and the tutorial unlocks none, so such
    // requests are dropped and not queued.
    if (count <= 0 || !UnlocksSlots()) return;
    unlockQueue.push({count, initialDelay});
    if (!isBufferAnimating) ProcessNextBufferUnlock();
}

void TrayUnlocker::ProcessNextBufferUnlock() {
    isBufferAnimating = false;
    // Loops past requests that open nothing because the tray is full; without an animation, no
    // completion would fetch the next one. With 22 of 24 slots open, a request for 5 opens slots
    // 22 and 23.
    while (!isBufferAnimating && !unlockQueue.empty()) {
        const Request request = unlockQueue.front();
        unlockQueue.pop();
        const int previous = tray_.UnlockedBufferSlots();
        const int unlocked = std::min(tray_.GetBufferTraySlotCount(), previous + request.count);
        tray_.SetUnlockedBufferSlots(unlocked);
        isBufferAnimating = unlocked > previous;
        if (isBufferAnimating) AnimateBufferUnlock(previous, unlocked, request.initialDelay);
    }
}

void TrayUnlocker::AnimateBufferUnlock(int previous, int unlocked, float initialDelay) {
    _bufferUnlockSeq = Sequence(scope_);
    _bufferUnlockSeq.AppendInterval(initialDelay);
    if (assets_.bufferNextUnlockSprite) CreateFlyingBadge(*tray_.Slot(previous));
    for (int index = previous; index < unlocked; ++index)
        AppendSlotOpening(*tray_.Slot(index), tray_.Slot(index + 1));
    _bufferUnlockSeq.OnComplete([this, unlocked] {
        DestroyBufferUnlockFlyingOverlays();
        // Placed before the next request starts, because that one takes the badge off this same
        // slot to make it fly. Null when the whole tray is open.
        if (GameCell* next = tray_.Slot(unlocked)) next->SetUnlockOverlay(assets_.bufferNextUnlockSprite);
        ProcessNextBufferUnlock();
    });
}

void TrayUnlocker::CreateFlyingBadge(GameCell& from) {
    SceneObject& badge = SceneObject::Create("FlyingOverlay", board_.Layers().BufferAnimationLayer.Get());
    Image& image = badge.AddComponent<Image>();
    image.SetSprite(assets_.bufferNextUnlockSprite);
    image.SetNativeSize();
    badge.SetWorldPosition(from.GetObject().WorldPosition());
    from.SetUnlockOverlay(nullptr);
    _bufferUnlockFlyingOverlay = badge;
}

void TrayUnlocker::AppendSlotOpening(GameCell& slot, const GameCell* next) const {
    // The slot shrinks and fades out, is unlocked while invisible, and comes back at full alpha,
    // in 0.2 seconds. The badge's flight to the next slot adds another 0.2, except after the
    // tray's last slot.
    _bufferUnlockSeq.Append(TweenScale(slot.GetObject(), 0, SlotPopSeconds).SetEase(Ease::InQuad))
        .Join(TweenAlpha(slot.CellImage(), 0, SlotPopSeconds).SetEase(Ease::Linear))
        .AppendCallback([opened = Handle(slot)] { opened->SetLockedByProgression(false); })
        .Append(TweenScale(slot.GetObject(), 1, SlotPopSeconds).SetEase(Ease::OutQuad))
        .Join(TweenAlpha(slot.CellImage(), 1, SlotPopSeconds).SetEase(Ease::Linear));
    if (!next || !_bufferUnlockFlyingOverlay) return;
    _bufferUnlockSeq.Append(
        TweenWorldPosition(*_bufferUnlockFlyingOverlay, next->GetObject().WorldPosition(), BadgeFlightSeconds)
            .SetEase(Ease::OutQuad));
}

void TrayUnlocker::DestroyBufferUnlockFlyingOverlays() {
    if (_bufferUnlockFlyingOverlay) _bufferUnlockFlyingOverlay->Destroy();
    _bufferUnlockFlyingOverlay = nullptr;
}

void TrayUnlocker::CancelBufferUnlockAnimation() {
    unlockQueue = {};
    // Left set, this flag would make later requests queue up without starting.
    isBufferAnimating = false;
    _bufferUnlockSeq.Kill();
    DestroyBufferUnlockFlyingOverlays();
    for (int index = 0; GameCell* slot = tray_.Slot(index); ++index) {
        slot->SetUnlockOverlay(nullptr);
        // A cancelled pop can leave a slot at any scale, which BufferTray::OpenSlots does not
        // reset. Locks, alpha and the badge are what OpenSlots sets again, from the unlocked
        // count.
        slot->GetObject().SetLocalScale(1);
    }
}

}  // namespace brightmere
