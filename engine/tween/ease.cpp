/*
 * Computes easing curves from four shapes written only in their ease-in form, with `out` and
 * `inOut` as adapters that derive the other forms. One call builds the small lambdas and picks a
 * single combination of them.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace brightmere {

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are returned directly because rounding in the cosine or the back polynomial could
    // miss an exact 0 or 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    const auto sine = [](float x) { return 1 - std::cos(x * std::numbers::pi_v<float> / 2); };
    const auto quad = [](float x) { return x * x; };
    const auto cubic = [](float x) { return x * x * x; };
    const auto back = [](float pull) { return [pull](float x) { return x * x * ((pull + 1) * x - pull); }; };
    // Turns a shape half round: `quad` at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
    const auto out = [t](auto in) { return 1 - in(1 - t); };
    const auto inOut = [t](auto in) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
    // Each half of an in-out curve is half as high, so it pulls harder to overshoot as far.
    constexpr float InOutPull = 1.525f;

    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return out(sine);
        case Ease::InOutSine: return inOut(sine);
        case Ease::InQuad: return quad(t);
        case Ease::OutQuad: return out(quad);
        case Ease::InOutQuad: return inOut(quad);
        case Ease::OutCubic: return out(cubic);
        case Ease::InOutCubic: return inOut(cubic);
        case Ease::InBack: return back(overshoot)(t);
        case Ease::OutBack: return out(back(overshoot));
        case Ease::InOutBack: return inOut(back(overshoot * InOutPull));
    }
    return t;
}

}  // namespace brightmere
