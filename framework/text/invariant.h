// Numbers, truth values and times as text that is the same in every language.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ascii.h"
#include "framework/time/date_time.h"

namespace brightmere {

/// The widest number that we have; it holds any 18 significant digits.
using Decimal = long double;

/// The scalar half of `SplitUtil`. Parsing is lenient: it takes blanks around the number, a sign on either
/// side, parentheses for a negative, thousands separators, an exponent and the currency sign "¤".
/// Each parse has a form that reports success and one that falls back to zero.
class Invariant {
public:
    static std::string IntToString(int value);
    static bool IntParse(std::string_view str, int& value);
    static int IntParse(std::string_view str);

    /// Only the number 1 is true.
    static std::string BoolToString(bool value);
    static bool BoolParse(std::string_view str, bool& value);
    static bool BoolParse(std::string_view str);

    static std::string FloatToString(float value);
    static bool FloatParse(std::string_view str, float& value);
    static float FloatParse(std::string_view str);

    static std::string DoubleToString(double value);
    static bool DoubleParse(std::string_view str, double& value);
    static double DoubleParse(std::string_view str);

    static std::string DecimalToString(Decimal value);
    static bool DecimalParse(std::string_view str, Decimal& value);
    static Decimal DecimalParse(std::string_view str);

    /// Ticks since `MinDateTime`. A count outside the calendar fails; the fallback is `UnixEpoch`.
    static std::string TimeToString(DateTime time);
    static bool TimeParse(std::string_view str, DateTime& dateTime);
    static DateTime TimeParse(std::string_view str);

    /// A number, or one of the names that `EnumNames` gives for `T`.
    template <class T>
    static bool EnumParse(std::string_view str, T& t) {
        const auto names = EnumNames(T{});
        const auto named = std::ranges::find(names, Trim(str));
        int number = static_cast<int>(named - names.begin());
        const bool parsed = named != names.end() || IntParse(str, number);
        t = static_cast<T>(number);
        return parsed;
    }
    template <class T>
    static T EnumParse(std::string_view str) {
        T t{};
        EnumParse(str, t);
        return t;
    }
};

}  // namespace brightmere
