/*
 * Animates jewels between cells and keeps count of the flights that concern the tray. TakeOff
 * lifts a jewel into an animation layer, records it and returns the start and end poses; Fly runs
 * the tween; TouchDown ends the move and puts the jewel on its cell; CountOff strikes it from the
 * record. Each takeoff gets a generation, which lets just one of several possible endings take
 * effect. When the last tray flight is counted off, the buttons are refreshed and onTraySettled is
 * raised.
 */
#include "game/moves/jewel_flights.h"

#include "engine/tween/shortcuts.h"
#include "framework/audio/audio_manager.h"
#include "framework/audio/vibrate_utils.h"
#include "game/board/board_hints.h"
#include "game/board/board_sounds.h"
#include "game/board/live_board.h"
#include "game/data/const.h"
#include "game/progress/game_session_stats.h"
#include "game/rules/tray_layout.h"
#include "game/seams/screen_seam.h"

namespace brightmere {
namespace {

constexpr float BoosterFlightSeconds = 0.25f;
constexpr float PulseSeconds = 2 * Const::FrameTime;
constexpr float SettleSeconds = JewelFlights::SettleFrames * Const::FrameTime;
constexpr float PulseScale = 1.5f;
constexpr float SquashScale = 0.8f;

float Progress(Ease ease, float seconds, float length) {
    // Holds at 1 once the time is up, which also keeps a length of zero from being divided by.
    return seconds >= length ? 1 : Evaluate(ease, seconds / length);
}

/// Swells as it leaves, is squashed as it arrives, and springs back.
Vec2 MoveScaleAt(float seconds, float squashSeconds, Vec2 from, Vec2 to) {
    // Three phases in a row. If the squash lasted 8 frames, the scale would reach 1.5 at frame 2
    // and 0.8 of the target at frame 10, then return to the full target while settling.
    if (seconds < PulseSeconds)
        return Lerp(from, Vec2::All(PulseScale), Progress(Ease::InOutSine, seconds, PulseSeconds));
    seconds -= PulseSeconds;
    if (seconds < squashSeconds) {
        return Lerp(Vec2::All(PulseScale), to * SquashScale, Progress(Ease::InQuad, seconds, squashSeconds));
    }
    return Lerp(to * SquashScale, to, Progress(Ease::OutQuad, seconds - squashSeconds, SettleSeconds));
}

void Punch(Jewel& jewel) {
    TweenPunchScale(jewel.GetObject(), Vec2::All(0.1f), 0.15f, 10, 1);
}

/// The flight is still counted here, so the save that a completed jewel asks for is not written.
void ShowArrival(Jewel& jewel) {
    jewel.UpdateVisualState();
    if (!jewel.IsComplete()) return;
    GameSessionStats::RegisterJewelBecameComplete();
    jewel.PlayCompleteFX();
}

}  // namespace

void JewelFlights::PlayJewelMoveAnimation(Jewel& jewel, MoveFlight move) {
    // A jewel can be sent off again in mid-flight, and TakeOff requires that the earlier move has
    // ended.
    InterruptLayoutMoveIfNeeded(jewel);
    jewel.PrepareForPlayJewelMoveAnimation();
    const bool viaTray = move.involvesBufferTrayLayout;
    const Flight flight = TakeOff(jewel, *jewel.CurrentCell(), viaTray, viaTray);

    const float travel = Const::MoveFrames * Const::FrameTime;
    // Travel time includes the pulse. A travel shorter than the pulse leaves no squash, rather
    // than a negative one.
    const float squash = std::max(travel - PulseSeconds, 0.0f);
    const float length = PulseSeconds + squash + SettleSeconds;
    const auto poseAt = [from = flight.from, to = flight.to, travel, squash, length](float t) {
        // Each part has its own easing and length, so the tween itself must run linearly. The
        // position arrives at the end of travel, while the size goes on changing until the jewel
        // has settled.
        const float seconds = t * length;
        return Pose{Lerp(from.position, to.position, Progress(Ease::InOutSine, seconds, travel)),
                    MoveScaleAt(seconds, squash, from.scale, to.scale),
                    Lerp(from.size, to.size, Progress(Ease::OutSine, seconds, travel + SettleSeconds))};
    };
    // The trail is attached when the delay is over, and not if the move has ended in the meantime.
    Fly(flight, length, poseAt, [this, move](Jewel& landed) { FinalizeJewelMove(landed, move); })
        .SetEase(Ease::Linear)
        .SetDelay(move.delay)
        .OnStart([flying = flight.jewel] {
            if (flying->IsAnimatingLayoutMove()) flying->AttachMoveTrailIfNeeded();
        });
}

void JewelFlights::FinalizeJewelMove(Jewel& jewel, const MoveFlight& move) {
    ShowArrival(jewel);
    // Counted off before the callback, so that a win check no longer finds this jewel in flight.
    CountOff(jewel);
    if (move.enableMoveVibration) VibrateUtils::Vibrate(Const::VibrationLevelMove);
    if (move.playCompletionSfx) AudioManager::Instance().PlayAudio(BoardSound::Landing);
    if (move.onMoveComplete) move.onMoveComplete();
    hints_.RefreshBoardIncompleteJewelHints();
}

// The jewel must already have its new slot as current cell, and must not be in a layout move.
void JewelFlights::SlideToSlot(Jewel& jewel, float delay) {
    const auto onLanded = [this](Jewel& landed) {
        // A selected jewel takes up its selected look again, which a punch on its scale would
        // disturb.
        if (landed.IsSelected()) {
            landed.SyncSelectionVisualToCurrentCell();
        } else {
            Punch(landed);
        }
        CountOff(landed);
    };
    const Flight flight = TakeOff(jewel, *jewel.CurrentCell(), true, true);
    Glide(flight, Const::CompactBufferMoveFrames * Const::FrameTime, onLanded).SetDelay(delay);
}

// The jewel may still belong to its old cell here; TouchDown gives it the destination.
void JewelFlights::AnimateJewelToCell(Jewel& jewel, GameCell& destination, bool fromTray) {
    InterruptLayoutMoveIfNeeded(jewel);
    const Flight flight =
        TakeOff(jewel, destination, fromTray, fromTray || destination.Type() == CellType::Buffer);
    // The arrival is shown while the flight is still counted, in the same order as in
    // FinalizeJewelMove.
    Glide(flight, BoosterFlightSeconds, [this](Jewel& landed) {
        Punch(landed);
        ShowArrival(landed);
        CountOff(landed);
        hints_.RefreshBoardIncompleteJewelHints();
    });
}

JewelFlights::Flight JewelFlights::TakeOff(Jewel& jewel, GameCell& target, bool inTrayLayer,
                                           bool involvesTray) {
    assert(!jewel.IsAnimatingLayoutMove());
    SceneObject& object = jewel.GetObject();
    SceneObject& layer =
        inTrayLayer ? *board_.Layers().BufferAnimationLayer : *board_.Layers().TopAnimationLayer;
    // Finishes leftovers such as a landing punch, which would otherwise spoil the starting scale
    // read below and fight with the new tween.
    KillTweens(object, Finish::Yes);
    // Keeps the jewel where it is on screen, and puts its local position in the same space as the
    // target pose.
    object.SetParent(&layer, Keep::World);

    // Remembered for each jewel, so that CountOff takes back exactly what was counted here.
    involvesTray_[&jewel] = involvesTray;
    if (involvesTray) NotifyBufferTrayLayoutAnimationStarted();

    // The scale of the cell's parent, because a slot that is popping open has no size to go by.
    const SceneObject& cell = target.GetObject();
    // Expressed in the layer's space: a parent scale of 0.5 under a layer scale of 2 gives 0.25.
    const Pose to{
        layer.WorldToLocal(cell.WorldPosition()).value_or(Vec2{}),
        cell.Parent()->WorldScale() / layer.WorldScale().x,
        target.Type() == CellType::Buffer ? Vec2::All(rules::BufferTrayJewelSize) : cell.SizeDelta()};
    return {jewel,
            target,
            jewel.BeginLayoutMove(),
            {object.LocalPosition(), object.LocalScale(), object.SizeDelta()},
            to};
}

Tween JewelFlights::Fly(const Flight& flight, float seconds, std::function<Pose(float)> poseAt,
                        std::function<void(Jewel&)> onLanded) {
    SceneObject& object = flight.jewel->GetObject();
    const auto apply = [&object, poseAt = std::move(poseAt)](float t) {
        const Pose pose = poseAt(t);
        object.SetPlacement({.anchoredPosition = pose.position, .sizeDelta = pose.size, .scale = pose.scale});
    };
    // Completion and kill both try to touch down, and the one that comes second finds the
    // generation used up. A flight killed before completion still lands and is counted off, but
    // skips onLanded with its sounds and callbacks.
    return TweenProgress(object, seconds, apply)
        .SetOwner(scope_)
        .OnComplete([this, flight, onLanded = std::move(onLanded)] {
            if (TouchDown(flight)) onLanded(*flight.jewel);
        })
        .OnKill([this, flight] {
            if (TouchDown(flight)) CountOff(*flight.jewel);
        });
}

Tween JewelFlights::Glide(const Flight& flight, float seconds, std::function<void(Jewel&)> onLanded) {
    // Here t arrives already eased by the tween, so position, scale and size move in step.
    const auto poseAt = [from = flight.from, to = flight.to](float t) {
        return Pose{Lerp(from.position, to.position, t), Lerp(from.scale, to.scale, t),
                    Lerp(from.size, to.size, t)};
    };
    return Fly(flight, seconds, poseAt, std::move(onLanded)).SetEase(Ease::OutQuad);
}

bool JewelFlights::TouchDown(const Flight& flight) const {
    Jewel& jewel = *flight.jewel;
    // False for a flight that has already ended or been replaced; its late callback must not move
    // the jewel.
    if (!jewel.TryEndLayoutMove(flight.generation)) return false;
    jewel.DetachMoveTrail();
    // Set before the snap, which goes by the current cell.
    jewel.SetCurrentCell(flight.target.Get());
    board_.SnapJewelVisualToCurrentCell(jewel);
    return true;
}

void JewelFlights::CountOff(const Jewel& jewel) {
    // The entry must exist, so each takeoff has to be counted off exactly once. It is removed
    // before the notice, whose listeners may start new flights.
    if (involvesTray_.extract(&jewel).mapped()) NotifyBufferTrayLayoutAnimationFinished();
}

void JewelFlights::NotifyBufferTrayLayoutAnimationStarted() {
    // Just the step from 0 to 1 matters to the buttons: three overlapping flights refresh them at
    // the first start and the last landing.
    if (++trayFlights_ == 1) ScreenSeam::Current().RefreshSettingAndItemButtonsForProcedureState();
}

void JewelFlights::NotifyBufferTrayLayoutAnimationFinished() {
    if (--trayFlights_ > 0) return;
    ScreenSeam::Current().RefreshSettingAndItemButtonsForProcedureState();
    onTraySettled.Raise();
}

void JewelFlights::InterruptLayoutMoveIfNeeded(Jewel& jewel) {
    if (!jewel.IsAnimatingLayoutMove()) return;
    // Invalidated before the kill, so that the tween's callbacks find a stale generation and leave
    // the landing to the lines below. The sound and onMoveComplete are skipped.
    jewel.InvalidateLayoutMoveCallbacks();
    KillTweens(jewel.GetObject(), Finish::Yes);
    jewel.DetachMoveTrail();
    board_.SnapJewelVisualToCurrentCell(jewel);
    jewel.SyncSelectionVisualToCurrentCell();
    // Comes last, because a listener to the settled tray may send this same jewel off again.
    CountOff(jewel);
}

bool JewelFlights::IsBufferJewelLogicReadyForInteraction(const Jewel& jewel) {
    // A jewel has its slot from the moment it leaves, so one still flying into the tray already
    // qualifies.
    return jewel.IsInTray() && !jewel.CurrentCell()->IsLockedByProgression();
}

void JewelFlights::PrepareBufferJewelForInteraction(Jewel& jewel) {
    // Twice at most: cutting the tray's last flight short may set off a compaction that was waiting for it.
    while (jewel.IsAnimatingLayoutMove() && IsBufferJewelLogicReadyForInteraction(jewel)) {
        InterruptLayoutMoveIfNeeded(jewel);
    }
}

void JewelFlights::LandAll() {
    // Repeats because a landing can set off new flights, such as a compaction.
    while (ActiveAnimationCount() > 0) {
        for (const auto& jewel : board_.AllJewels()) KillTweens(jewel->GetObject(), Finish::Yes);
    }
}

void JewelFlights::StopAllJewelMotion() {
    // Goes first, while the generations and the record are intact, so that a kill callback it sets
    // off can still touch down and count off.
    scope_.Reset();
    for (const auto& jewel : board_.AllJewels()) jewel->InvalidateLayoutMoveCallbacks();
    involvesTray_.clear();
    ResetBufferTrayLayoutAnimationTracking();
}

void JewelFlights::ResetBufferTrayLayoutAnimationTracking() {
    // The count is zero before the buttons are refreshed. onTraySettled is not raised here, so
    // stopping sets off nothing that waits for the tray to settle.
    if (std::exchange(trayFlights_, 0) > 0)
        ScreenSeam::Current().RefreshSettingAndItemButtonsForProcedureState();
}

}  // namespace brightmere
