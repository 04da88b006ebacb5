/*
 * Finds settings by section and key and checks their type when they are read. The typed readers
 * take the raw value from Get and use Expect to log a wrong type, then return the fallback, or an
 * empty object in the case of Object.
 */
#include "services/local/scenario.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "services/value_text.h"

namespace brightmere::services {

namespace {

// Returns null both for a missing value and for one of the wrong type, but logs only the latter. A
// "silent" of "yes" is logged as not true or false, and Flag gives its fallback.
template <class T>
const T* Expect(const Value& value, std::string_view section, std::string_view key, std::string_view kind) {
    if (!value.IsNull() && !value.As<T>()) {
        Console::LogWarning(fmt::format("scenario.json: {}.{} is not {}", section, key, kind));
    }
    return value.As<T>();
}

}  // namespace

Scenario::Scenario(const Dictionary& sections) {
    for (const auto& [name, settings] : sections) {
        if (settings.As<Dictionary>()) {
            sections_.Set(name, settings);
        } else {
            // The section is dropped, so all its settings read as missing.
            Console::LogWarning(fmt::format("scenario.json: {} is not an object", name));
        }
    }
}

bool Scenario::Flag(std::string_view section, std::string_view key, bool fallback) const {
    const bool* flag = Expect<bool>(Get(section, key), section, key, "true or false");
    return flag ? *flag : fallback;
}

double Scenario::Number(std::string_view section, std::string_view key, double fallback) const {
    const Value& value = Get(section, key);
    // Integers and fractions both pass through their text, so 2 and 2.5 each arrive as a double.
    if (value.IsInteger() || value.IsFractional())
        return ParseNumber<double>(value.Text()).value_or(fallback);
    // Called only for its warning; a missing value passes without one.
    Expect<double>(value, section, key, "a number");
    return fallback;
}

std::string Scenario::Text(std::string_view section, std::string_view key, std::string_view fallback) const {
    const auto* text = Expect<std::string>(Get(section, key), section, key, "a text");
    return text ? *text : std::string(fallback);
}

Dictionary Scenario::Object(std::string_view section, std::string_view key) const {
    const auto* object = Expect<Dictionary>(Get(section, key), section, key, "an object");
    return object ? *object : Dictionary();
}

const Value& Scenario::Get(std::string_view section, std::string_view key) const {
    return sections_.Get(section).Member(key);
}

void Scenario::Set(std::string_view section, std::string_view key, Value value) {
    // Changes a copy of the section and puts it back whole, so that its other settings survive.
    Dictionary settings = sections_.Get(section).Members();
    settings.Set(key, std::move(value));
    sections_.Set(section, Value(std::move(settings)));
}

}  // namespace brightmere::services
