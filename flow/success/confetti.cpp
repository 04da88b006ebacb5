/*
 * Creates a batch of image pieces on each enable and moves each along its own random path until it
 * fades out and is destroyed. The path is a pure function of age, so the tween only supplies
 * progress and no piece keeps a velocity between frames.
 */
#include "flow/success/confetti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/random.h"
#include "engine/scene/fields.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace brightmere {
namespace {

constexpr float DragPerSecond = 3.5f;
constexpr float SwayUnits = 28;
constexpr float FadeSeconds = 0.5f;

/// The path of one piece, as functions of its age.
struct Flutter {
    Vec2 throwTo;
    float seconds = Random::Between(1.8f, 3.0f);
    float fallSpeed = Random::Between(240, 420);
    float spinDegreesPerSecond = Random::Between(-240, 240);
    float flipRadiansPerSecond = Random::Between(4, 9);
    float phase = Random::Between(0, 2 * std::numbers::pi_v<float>);
    float scale = Random::Between(0.6f, 1.1f);

    // The throw nears its full distance exponentially, about 97% after one second. The fall is the
    // integral of a speed that grows from zero to `fallSpeed` under the same drag: at 300 units a
    // second, a piece has dropped about 217 after one second.
    void Pose(Image& piece, float age) const {
        const float thrown = 1 - std::exp(-DragPerSecond * age);
        const float fallen = fallSpeed * (age - thrown / DragPerSecond);
        const float flip = phase + flipRadiansPerSecond * age;
        SceneObject& object = piece.GetObject();
        // The sway is multiplied by `thrown` too, so every piece starts exactly at the pivot
        // whatever its phase.
        object.SetAnchoredPosition((throwTo + Vec2{SwayUnits * std::sin(flip / 2), 0}) * thrown -
                                   Vec2{0, fallen});
        object.SetLocalEulerAngles({0, 0, spinDegreesPerSecond * (age + phase)});
        // The cosine narrows the width to nothing and then mirrors it, which looks like a flat
        // piece turning over.
        object.SetLocalScale(Vec2{std::cos(flip), 1} * scale);
        // Opaque until the last half second: a piece that lives 2 seconds has alpha 0.5 at 1.75.
        piece.SetAlpha(std::min((seconds - age) / FadeSeconds, 1.0f));
    }
};

}  // namespace

void Confetti::BindFields(Fields& fields) {
    fields("sprites", sprites_);
    fields("colors", colors_);
    fields("count", count_);
    fields("reach", reach_);
    fields("directionDegrees", directionDegrees_);
    fields("spreadDegrees", spreadDegrees_);
}

void Confetti::OnEnable() {
    // Besides having nothing to draw, an empty list would make the remainder below divide by zero.
    if (sprites_.empty() || colors_.empty()) return;
    for (int i = 0; i < count_; ++i) Throw(sprites_[i % sprites_.size()], colors_[i % colors_.size()]);
}

void Confetti::Throw(const SpriteRef& sprite, Color color) const {
    SceneObject& object = SceneObject::Create("Piece", &GetObject());
    Image& piece = object.AddComponent<Image>();
    piece.SetSprite(sprite);
    piece.SetColor(color);
    piece.SetNativeSize();

    const float degrees = directionDegrees_ + Random::Between(-0.5f, 0.5f) * spreadDegrees_;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Flutter flutter{.throwTo = Vec2{std::cos(radians), std::sin(radians)} *
                                     (reach_ * Random::Between(0.35f, 1))};
    flutter.Pose(piece, 0);
    // The path is captured by value because the tween outlives this call.
    TweenProgress(piece, flutter.seconds,
                  [&piece, flutter](float t) { flutter.Pose(piece, t * flutter.seconds); })
        .SetEase(Ease::Linear)
        .OnComplete([&object] { object.Destroy(); });
}

}  // namespace brightmere
