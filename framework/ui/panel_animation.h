// The ways in which a popup's content comes and goes.
#pragma once

#include <array>
#include <string_view>

#include "engine/tween/tween.h"

namespace brightmere {

class CanvasGroup;
class SceneObject;

enum class PanelShowType { None, InOutBack, Largen, Spread, Fade, FastPop, BottomMove, LeftMove };
/// `Special` leaves the animation to the popup's `OnClose`.
enum class PanelCloseType { None, InOutBack, Largen, Spread, Fade, BottomMove, LeftMove, Special };

constexpr std::array<std::string_view, 8> EnumNames(PanelShowType) {
    return {"None", "InOutBack", "Largen", "Spread", "Fade", "FastPop", "BottomMove", "LeftMove"};
}
constexpr std::array<std::string_view, 8> EnumNames(PanelCloseType) {
    return {"None", "InOutBack", "Largen", "Spread", "Fade", "BottomMove", "LeftMove", "Special"};
}

/// Also puts `content` and `group` into the state that the animation starts from.
void AppendShowAnimation(const Sequence& sequence, PanelShowType type, SceneObject& content,
                         CanvasGroup& group);
void AppendCloseAnimation(const Sequence& sequence, PanelCloseType type, SceneObject& content,
                          CanvasGroup& group);

}  // namespace brightmere
