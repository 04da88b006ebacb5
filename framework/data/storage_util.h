// One pair of operations for a preference of any type: ints, floats and texts are stored as they are,
// everything else as JSON.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/preferences.h"
#include "framework/time/date_time.h"

namespace brightmere {

/// For a record the caller includes nlohmann/json.hpp. A damaged one throws.
class StorageUtil {
public:
    /// An empty key throws `std::invalid_argument`.
    template <class T, class Json = nlohmann::json>
    static T GetValue(std::string_view keyName, T defaultValue = {}) {
        if (keyName.empty()) throw std::invalid_argument("keyName");
        if constexpr (std::is_same_v<T, int>) {
            return Preferences::GetInt(keyName, defaultValue);
        } else if constexpr (std::is_same_v<T, float>) {
            return Preferences::GetFloat(keyName, defaultValue);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Preferences::GetString(keyName, defaultValue);
        } else {
            const std::string text = Preferences::GetString(keyName);
            if (text.empty()) return defaultValue;
            if constexpr (std::is_same_v<T, DateTime>) {
                return TimeFromJson(text);
            } else {
                return Json::parse(text).template get<T>();
            }
        }
    }

    template <class T, class Json = nlohmann::json>
    static void SetValue(std::string_view keyName, const T& value) {
        if constexpr (std::is_same_v<T, int>) {
            Preferences::SetInt(keyName, value);
        } else if constexpr (std::is_same_v<T, float>) {
            Preferences::SetFloat(keyName, value);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            Preferences::SetString(keyName, std::string(value));
        } else if constexpr (std::is_same_v<T, DateTime>) {
            Preferences::SetString(keyName, TimeToJson(value));
        } else {
            Preferences::SetString(keyName, Json(value).dump());
        }
    }
    /// An absent value throws `std::invalid_argument`.
    template <class T>
    static void SetValue(std::string_view keyName, const std::optional<T>& value) {
        if (!value) throw std::invalid_argument("value");
        SetValue(keyName, *value);
    }

private:
    static DateTime TimeFromJson(const std::string& json);
    static std::string TimeToJson(DateTime time);
};

}  // namespace brightmere
