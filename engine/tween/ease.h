// The curves along which tweens and animations travel.
#pragma once

#include <array>
#include <string_view>

namespace brightmere {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack
};

constexpr std::array<std::string_view, 12> EnumNames(Ease) {
    return {"Linear",    "InSine",   "OutSine",    "InOutSine", "InQuad",  "OutQuad",
            "InOutQuad", "OutCubic", "InOutCubic", "InBack",    "OutBack", "InOutBack"};
}

/// Takes a back easing a tenth past its end.
constexpr float DefaultOvershoot = 1.70158f;

/// Maps `t` from 0 to 1 onto the curve, which begins at exactly 0 and ends at exactly 1.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

}  // namespace brightmere
