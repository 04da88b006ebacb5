/*
 * Reads colours from text, compares floats with a tolerance, and builds and inverts plane
 * transforms.
 */
#include "engine/base/geometry.h"

#include <array>
#include <charconv>
#include <limits>

namespace brightmere {

std::optional<Color> Color::Parse(std::string_view html) {
    if (!html.starts_with('#')) return std::nullopt;
    html.remove_prefix(1);
    if (html.size() != 3 && html.size() != 4 && html.size() != 6 && html.size() != 8) return std::nullopt;

    // Three or four digits give one a channel: "#F80" becomes 15/15, 8/15 and 0/15, and alpha
    // keeps its 1.
    const size_t digits = html.size() <= 4 ? 1 : 2;
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < html.size(); ++i) {
        const char* first = html.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

bool Approximately(float a, float b) {
    // Near 0 the relative part vanishes; the tiny floor lets 0 equal 0 although the comparison is
    // strict.
    const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

Affine Affine::From(Vec2 position, Vec3 eulerAngles, Vec2 scale) {
    if (eulerAngles == Vec3{}) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(eulerAngles.z * RadiansPerDegree);
    const float sin = std::sin(eulerAngles.z * RadiansPerDegree);
    // Seen head-on, a turn about y only scales x by its cosine: 60 degrees halve it, 180 give -1.
    const Vec2 tilt{std::cos(eulerAngles.y * RadiansPerDegree), std::cos(eulerAngles.x * RadiansPerDegree)};
    return {Vec2{cos, sin} * tilt * scale.x, Vec2{-sin, cos} * tilt * scale.y, position};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) return std::nullopt;
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes first: with a scale of 2 and an origin of (4, 0), the new origin is
    // (-2, 0).
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace brightmere
