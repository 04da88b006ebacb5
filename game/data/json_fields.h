// Strict readers for the fields of level files and saves. A missing or null field leaves its target
// alone; a value of the wrong kind throws.
#pragma once

#include <concepts>
#include <stdexcept>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace brightmere::json_fields {

template <class T>
void Read(const nlohmann::json& json, T& target) {
    json.get_to(target);
}

/// The library would turn 2.5, true and 2^40 into an int without a word.
inline void Read(const nlohmann::json& json, int& target) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    if (!fits) throw std::runtime_error("a value is not a 32-bit integer");
    json.get_to(target);
}

template <class T>
void Read(const nlohmann::json& json, std::vector<T>& target) {
    const auto& items = json.get_ref<const nlohmann::json::array_t&>();
    target.resize(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) Read(items[i], target[i]);
}

template <class T>
void ReadField(const nlohmann::json& object, const char* key, T& target) {
    if (!object.is_object()) throw std::runtime_error("a record is not a JSON object");
    const auto field = object.find(key);
    if (field != object.end() && !field->is_null()) Read(*field, target);
}

}  // namespace brightmere::json_fields
