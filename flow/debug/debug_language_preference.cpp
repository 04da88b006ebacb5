/*
 * Stores a language choice as a name and code in the preferences and checks it against a fixed
 * table when reading it back. Lookup, validation and cycling share one index search, which falls
 * back to the default entry.
 */
#include "flow/debug/debug_language_preference.h"

#include <algorithm>
#include <string>

#include "engine/platform/preferences.h"
#include "framework/data/data_key.h"

namespace brightmere {

std::optional<DebugLanguageOption> DebugLanguagePreference::TryGetSavedLanguage() {
    return Match(Preferences::GetString(ExpKey::DebugLanguageName),
                 Preferences::GetString(ExpKey::DebugLanguageCode));
}

std::optional<DebugLanguageOption> DebugLanguagePreference::Match(std::string_view name,
                                                                  std::string_view code) {
    const DebugLanguageOption& option = Languages.at(GetLanguageIndex(name, code));
    // The search gives the default's index for unknown pairs too, so comparing again tells a true
    // match from the fallback. The result is the table's own entry, whose views do not depend on
    // the caller's strings.
    return option == DebugLanguageOption{name, code} ? std::optional(option) : std::nullopt;
}

DebugLanguageOption DebugLanguagePreference::Current() {
    return TryGetSavedLanguage().value_or(Languages[DefaultLanguageIndex]);
}

size_t DebugLanguagePreference::GetLanguageIndex(std::string_view name, std::string_view code) {
    const auto* found = std::ranges::find(Languages, DebugLanguageOption{name, code});
    return found == Languages.end() ? DefaultLanguageIndex : static_cast<size_t>(found - Languages.begin());
}

DebugLanguageOption DebugLanguagePreference::Cycle() {
    const DebugLanguageOption current = Current();
    // With eight options, index 7 wraps to 0. With nothing saved, the current one is index 0, so
    // the first call saves Japanese.
    const DebugLanguageOption next =
        Languages.at((GetLanguageIndex(current.Name, current.Code) + 1) % Languages.size());
    Preferences::SetString(ExpKey::DebugLanguageName, std::string(next.Name));
    Preferences::SetString(ExpKey::DebugLanguageCode, std::string(next.Code));
    Preferences::Save();
    return next;
}

}  // namespace brightmere
