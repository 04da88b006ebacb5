// Puts richer values into the preferences, and so fixes how each is written. Nothing here saves.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "framework/text/invariant.h"

namespace brightmere {

/// A key that is missing, or whose text does not parse, reads as the default.
class PreferenceUtil {
public:
    static bool Exists(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Clear();

    static std::string GetString(std::string_view key, std::string_view defalutStr = {});
    static void SetString(std::string_view key, std::string value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);

    /// The text "1"; any other stored text is false.
    static bool GetBool(std::string_view key, bool value = false);
    static void SetBool(std::string_view key, bool value);
    static double GetDouble(std::string_view key, double defaultValue = 0);
    static void SetDouble(std::string_view key, double value);
    static Decimal GetDecimal(std::string_view key, Decimal defaultValue = 0);
    static void SetDecimal(std::string_view key, Decimal value);
    static DateTime GetDateTime(std::string_view key, DateTime defaultTime = UnixEpoch);
    static void SetDateTime(std::string_view key, DateTime dateTime);

    /// Records are JSON, through their `from_json` and `to_json`; the caller includes nlohmann/json.hpp.
    /// A damaged record throws `nlohmann::json::exception`.
    template <class T, class Json = nlohmann::json>
    static T Get(std::string_view key, T t = {}) {
        return Exists(key) ? Json::parse(GetString(key)).template get<T>() : t;
    }
    /// A record that cannot be written is logged, and the stored one stays.
    template <class T, class Json = nlohmann::json>
    static void Set(std::string_view key, const T& t) {
        try {
            SetString(key, Json(t).dump());
        } catch (const std::exception& error) {
            LogSaveError(error);
        }
    }

private:
    static void LogSaveError(const std::exception& error);
};

}  // namespace brightmere
