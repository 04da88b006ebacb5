// Lines up its object's active children in a row or a column.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

namespace brightmere {

enum class Axis { Horizontal, Vertical };

constexpr std::array<std::string_view, 2> EnumNames(Axis) {
    return {"Horizontal", "Vertical"};
}

/// The children keep their sizes and are centred as a whole, first to last from the left or the top. While
/// the group is enabled it owns their anchors and positions.
class LayoutGroup final : public Component {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }

    /// Happens by itself late in each frame; call it to read the children's places sooner.
    void Arrange() const;
    static void ArrangeAll();

    void BindFields(Fields& fields) override;
    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }

private:
    Axis axis_ = Axis::Horizontal;
    float spacing_ = 0;
};

}  // namespace brightmere
