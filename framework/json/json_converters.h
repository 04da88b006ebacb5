// Short, stable JSON forms for floats, vectors and rotations.
#pragma once

#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/geometry.h"

namespace brightmere {

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const Vec4&) const = default;
};

struct Quaternion : Vec4 {};

/// Writes a text with three decimals; reads such a text, a number, or null as 0.
class FloatDecimalJsonConverter {
public:
    static nlohmann::ordered_json Write(float value);
    static float Read(const nlohmann::ordered_json& json);
};

/// Writes "x", "y", "z" and "w", as far as `T` has them, rounded with halves to even. A member that is
/// missing reads as 0. Defined for the four types below.
template <class T>
class VectorConverter {
public:
    static constexpr int Digits = 3;

    template <class Other>
    static constexpr bool CanConvert = std::is_same_v<Other, T>;

    static nlohmann::ordered_json Write(T value, bool rounded = true);
    static T Read(const nlohmann::ordered_json& json);
};

using Vector2Converter = VectorConverter<Vec2>;
using Vector3Converter = VectorConverter<Vec3>;
using Vector4Converter = VectorConverter<Vec4>;
using QuaternionConverter = VectorConverter<Quaternion>;

template <class T>
concept JsonVector = Vector2Converter::CanConvert<T> || Vector3Converter::CanConvert<T> ||
                     Vector4Converter::CanConvert<T> || QuaternionConverter::CanConvert<T>;

}  // namespace brightmere
