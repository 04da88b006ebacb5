/*
 * Writes floats as text and vectors as objects of numbers, and reads both back. The vector code
 * reaches the components through one list of names and pointers, so writing and reading agree on
 * the names.
 */
#include "framework/json/json_converters.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/text/invariant.h"

namespace brightmere {

namespace {

using Json = nlohmann::ordered_json;

// The pointers lead into the argument, which must outlive the list. A type without z or w still
// compiles, as the requires checks leave that entry out.
template <class T>
std::vector<std::pair<const char*, float*>> NamedComponents(T& value) {
    std::vector<std::pair<const char*, float*>> components{{"x", &value.x}, {"y", &value.y}};
    if constexpr (requires { value.z; }) components.emplace_back("z", &value.z);
    if constexpr (requires { value.w; }) components.emplace_back("w", &value.w);
    return components;
}

double RoundHalfToEven(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    // In the default rounding mode 0.0625 with 3 digits becomes 62.5, then 62, then 0.062, while
    // 0.1875 goes up to 0.188.
    return std::nearbyint(value * scale) / scale;
}

}  // namespace

Json FloatDecimalJsonConverter::Write(float value) {
    return std::isfinite(value) ? fmt::format("{:.3f}", value) : Invariant::FloatToString(value);
}

float FloatDecimalJsonConverter::Read(const Json& json) {
    if (json.is_null()) return 0;
    if (json.is_number()) return json.get<float>();
    float value = 0;
    if (!Invariant::FloatParse(json.get<std::string>(), value))
        throw std::invalid_argument(json.dump() + " is not a number");
    return value;
}

template <class T>
Json VectorConverter<T>::Write(T value, bool rounded) {
    Json json;
    for (const auto& [name, component] : NamedComponents(value)) {
        json[name] = rounded ? RoundHalfToEven(*component, Digits) : *component;
    }
    return json;
}

template <class T>
T VectorConverter<T>::Read(const Json& json) {
    T value;
    // A text or null in place of a number throws; only a missing member falls back to 0.
    for (const auto& [name, component] : NamedComponents(value)) *component = json.value(name, 0.0f);
    return value;
}

// The bodies are defined in this file, so a further type needs its own line here to link.
template class VectorConverter<Vec2>;
template class VectorConverter<Vec3>;
template class VectorConverter<Vec4>;
template class VectorConverter<Quaternion>;

}  // namespace brightmere
