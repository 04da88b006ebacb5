/*
 * Makes the pictures that the guides share and places them over things in the world. A hand's
 * pivot is its fingertip, so placing the hand at a point makes it touch that point.
 */
#include "flow/guides/guide_pictures.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "framework/assets/res_manager.h"

namespace brightmere {
namespace {

constexpr Vec2 Fingertip{0.15f, 0.85f};
constexpr float PulseSeconds = 0.55f;

}  // namespace

SpriteRef LoadGuideSprite(std::string_view path) {
    return ResManager::Instance().Load<Sprite>(path);
}

Image& CreateGuidePicture(std::string_view name, SceneObject& parent, SpriteRef sprite) {
    auto& image = SceneObject::Create(std::string(name), &parent).AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetPreserveAspect(true);
    // Without a sprite there is no native size to take.
    if (image.GetSprite()) image.SetNativeSize();
    return image;
}

SceneObject& CreatePointingHand(std::string_view name, SceneObject& parent, float size) {
    SceneObject& hand =
        CreateGuidePicture(name, parent, LoadGuideSprite(GameplayGuideConsts::ResourcesPath::HandSprite))
            .GetObject();
    hand.SetSizeDelta(Vec2::All(size));
    hand.SetPivot(Fingertip);
    return hand;
}

Tween PulseHand(SceneObject& hand, float peak, Clock clock) {
    // Starting from 1 keeps a hand that was stopped in mid-pulse from pulsing between its leftover
    // scale and the peak.
    hand.SetLocalScale(1);
    // The time is for one way; with the yoyo loop a full pulse takes 1.1 seconds.
    return TweenScale(hand, peak, PulseSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(LoopForever, LoopType::Yoyo)
        .SetClock(clock);
}

void PlaceAtWorldPoint(SceneObject& object, Vec2 world, Vec2 bias) {
    if (const auto local = object.Parent()->WorldToLocal(world)) object.SetLocalPosition(*local + bias);
}

Vec2 WorldCenter(const SceneObject& object) {
    return object.LocalToWorld().Point(object.LocalRect().Center());
}

}  // namespace brightmere
