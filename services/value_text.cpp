/*
 * Turns values into JSON, and reads JSON, numbers and flags back. Writing visits a value with
 * `JsonOf`, which calls itself for nested items, and then dumps the finished tree as text. Reading
 * lets the JSON library build a tree under a depth limit, which also bounds the recursion of
 * `ValueOf` when it converts that tree. Text that does not fit gives an empty optional.
 */
#include "services/value_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/base/ascii.h"

namespace brightmere::services {

namespace {

using Json = nlohmann::ordered_json;

/// Values are copied, compared and destroyed recursively, so their depth must not be up to the input.
constexpr int MaxDepth = 64;

struct JsonOf {
    Json operator()(std::monostate) const { return nullptr; }
    /// Through its text, so that 0.1f is written as 0.1.
    Json operator()(float number) const {
        // Widening 0.1f directly would write 0.10000000149011612. A NaN or an infinity fails the
        // parse and becomes null.
        const auto widened = ParseNumber<double>(Value(number).Text());
        return widened ? Json(*widened) : Json();
    }
    Json operator()(const Enumerator& enumerator) const {
        return enums == EnumForm::Name ? Json(enumerator.name) : Json(enumerator.number);
    }
    Json operator()(const ValueList& list) const {
        Json array = Json::array();
        for (const Value& item : list) array.push_back(std::visit(*this, item.GetData()));
        return array;
    }
    Json operator()(const Dictionary& dictionary) const {
        Json object = Json::object();
        for (const auto& [key, value] : dictionary) object[key] = std::visit(*this, value.GetData());
        return object;
    }
    Json operator()(const auto& plain) const { return plain; }

    EnumForm enums;
};

std::string Dump(const Json& json) {
    // The -1 asks for compact text. The library's default handler would throw on bytes that are
    // not UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Value ValueOf(const Json& json) {
    if (json.is_object()) {
        Dictionary dictionary;
        for (const auto& member : json.items()) dictionary.Set(member.key(), ValueOf(member.value()));
        return Value(std::move(dictionary));
    }
    if (json.is_array()) {
        ValueList list;
        for (const Json& item : json) list.push_back(ValueOf(item));
        return Value(std::move(list));
    }
    constexpr auto Largest = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Must come before the integer check, which also accepts unsigned numbers: 9223372036854775808
    // is one above the largest `int64_t`, so it becomes a `double`.
    if (json.is_number_unsigned() && json.get<uint64_t>() > Largest) return json.get<double>();
    if (json.is_number_integer()) return json.get<int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    return {};
}

template <class T>
std::optional<T> ParseJsonAs(std::string_view text) {
    const auto value = ParseJson(text);
    if (!value || !value->As<T>()) return std::nullopt;
    return *value->As<T>();
}

}  // namespace

std::string ToJson(const Value& value, EnumForm enums) {
    return Dump(std::visit(JsonOf{enums}, value.GetData()));
}

std::string ToJson(const Dictionary& dictionary, EnumForm enums) {
    return Dump(JsonOf{enums}(dictionary));
}

std::optional<Value> ParseJson(std::string_view text) {
    bool tooDeep = false;
    // The outermost value has depth 0, so a value inside 64 containers passes and one inside 65
    // does not. Refusing an element merely drops it from the result, so the flag is needed to
    // reject the whole text.
    const auto keep = [&](int depth, Json::parse_event_t, const Json&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    const Json json = Json::parse(text, keep, false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return ValueOf(json);
}

std::optional<Dictionary> ParseJsonObject(std::string_view text) {
    return ParseJsonAs<Dictionary>(text);
}

std::optional<ValueList> ParseJsonList(std::string_view text) {
    return ParseJsonAs<ValueList>(text);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign. One is dropped, except in "+-5", which would otherwise read
    // as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reading must reach the end of the text, so "12abc" fails, and so does "1.5" as an integer.
    // `from_chars` accepts "inf" and "nan", hence the finite check.
    if (error != std::errc{} || stop != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

// The template's body is visible here alone, so a further number type needs its own line to link.
template std::optional<int32_t> ParseNumber(std::string_view);
template std::optional<int64_t> ParseNumber(std::string_view);
template std::optional<float> ParseNumber(std::string_view);
template std::optional<double> ParseNumber(std::string_view);

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace brightmere::services
