/*
 * Flies copies of an icon into a booster's button, as one tween sequence under a temporary root.
 * PlayAfterPopupClosed checks what it was given, brings both ends of the flight into the root's
 * local space and creates the icons, and InsertFlight gives each its burst, jump and changes of
 * scale. All landings share one punch of the button. At the end the root goes, with its icons, and
 * the caller's callback runs.
 */
#include "flow/guides/booster_grant_collect.h"

#include <fmt/core.h>

#include "engine/runtime/random.h"
#include "engine/runtime/screen.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "flow/guides/guide_pictures.h"
#include "game/boosters/item_button.h"

namespace brightmere {
namespace {

constexpr Vec2 DefaultStartOnScreen{0.5f, 0.52f};
constexpr float FlyStagger = 0.04f;
constexpr float FlyBurstDuration = 0.18f;
constexpr float FlyBurstReach = 150;
constexpr float FlyBurstEndScale = 0.75f;
constexpr float FlyJumpDuration = 0.5f;
constexpr float FlyJumpPower = 20;
constexpr float FlyScaleJumpPeak = 0.9f;
constexpr float FlyScaleAfterPeakMid = 0.36f;
constexpr float FlyScaleAfterPeakEnd = 0.18f;
/// The three changes of scale during the jump.
constexpr float GrowSeconds = FlyJumpDuration / 2;
constexpr float ShrinkSeconds = 0.1375f;
// What the other two leave of the jump: 0.5 - 0.25 - 0.1375 = 0.1125 seconds. Worked out this way,
// the last change of scale ends just as the icon lands.
constexpr float LandSeconds = FlyJumpDuration - GrowSeconds - ShrinkSeconds;
constexpr float FlyTargetPunch = 0.1f;
constexpr float PunchSeconds = 0.28f;
constexpr int PunchVibrato = 8;
constexpr float PunchElasticity = 0.55f;

// Each axis is drawn on its own, so the icons scatter over a square of 300 units a side, not a
// circle.
Vec2 RandomBurstOffset() {
    return {Random::Between(-FlyBurstReach, FlyBurstReach), Random::Between(-FlyBurstReach, FlyBurstReach)};
}

/// A punch swings around the scale that it finds, so the one before must first come to rest.
Tween::Callback Puncher(SceneObject& object) {
    // The shared pointer lets every copy of the callback stop and replace the same tween. The
    // button is not part of the flying root and may be gone by the landing, hence the handle and
    // the check.
    return [button = Handle(object), punch = std::make_shared<Tween>()] {
        if (!button) return;
        punch->Kill(Finish::Yes);
        *punch =
            TweenPunchScale(*button, Vec2::All(FlyTargetPunch), PunchSeconds, PunchVibrato, PunchElasticity)
                .SetClock(Clock::Unscaled);
    };
}

void InsertFlight(const Sequence& sequence, float burstAt, SceneObject& icon, Vec2 target,
                  const Tween::Callback& onLanded) {
    // The first icon bursts at 0, jumps at 0.18, begins to shrink at 0.43 and lands at 0.68
    // seconds. The second does the same 0.04 later.
    const float jumpAt = burstAt + FlyBurstDuration;
    const float shrinkAt = jumpAt + GrowSeconds;
    sequence.Insert(burstAt, TweenScale(icon, FlyBurstEndScale, FlyBurstDuration))
        .Insert(burstAt,
                TweenAnchoredPosition(icon, icon.AnchoredPosition() + RandomBurstOffset(), FlyBurstDuration))
        .Insert(jumpAt, TweenAnchoredJump(icon, target, FlyJumpPower, 1, FlyJumpDuration)
                            .SetEase(Ease::InOutQuad)
                            .OnComplete(onLanded))
        .Insert(jumpAt, TweenScale(icon, FlyScaleJumpPeak, GrowSeconds))
        .Insert(shrinkAt, TweenScale(icon, FlyScaleAfterPeakMid, ShrinkSeconds).SetEase(Ease::InQuad))
        .Insert(shrinkAt + ShrinkSeconds,
                TweenScale(icon, FlyScaleAfterPeakEnd, LandSeconds).SetEase(Ease::InQuad));
}

}  // namespace

void BoosterGrantCollect::PlayAfterPopupClosed(ItemType type, const SpriteRef& sprite,
                                               std::optional<Vec2> startWorld, const Canvas* canvas,
                                               int count, const std::function<void()>& onComplete) {
    // Without a callback nothing is played either.
    if (!onComplete) return;
    const ItemButton* button = ItemButton::FindItemButton(type);
    // A count of zero or less also ends here, with the callback run at once.
    if (!canvas || !sprite || count <= 0 || !button) return onComplete();

    SceneObject& root = SceneObject::Create("BoosterGrantFlyRoot", &canvas->GetObject());
    root.StretchOverParent();
    // The callback is copied, because the sequence outlives this call and the caller's reference
    // may not.
    const auto finish = [&root, onComplete] {
        root.Destroy();
        onComplete();
    };
    // The default is a share of the screen: on one of 1000 by 2000 pixels it is the point (500,
    // 1040).
    const auto start = startWorld ? root.WorldToLocal(*startWorld)
                                  : root.ScreenToLocal(Screen::Size() * DefaultStartOnScreen);
    const auto target = root.WorldToLocal(WorldCenter(button->GetObject()));
    // The root exists by now, so this way out goes through finish, which removes it.
    if (!start || !target) return finish();

    const Sequence sequence(root);
    const Tween::Callback punch = Puncher(button->GetObject());
    for (int index = 0; index < count; ++index) {
        SceneObject& icon =
            CreateGuidePicture(fmt::format("GrantFlyProp_{}", index), root, sprite).GetObject();
        // Placed before InsertFlight, which adds the burst's offset to the position it finds.
        icon.SetAnchoredPosition(*start);
        // Keeps an icon unseen until its own burst begins.
        icon.SetLocalScale(0);
        InsertFlight(sequence, static_cast<float>(index) * FlyStagger, icon, *target, punch);
    }
    // The unscaled clock keeps the flight going when game time is slowed or stopped. Five icons
    // take 4 * 0.04 + 0.68 = 0.84 seconds.
    sequence.SetClock(Clock::Unscaled).OnComplete(finish);
}

}  // namespace brightmere
