// The translations of the game's terms, read from the built-in resources on first use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brightmere {

/// The language is the remembered one, else the device's when we have it, else English.
class Localization {
public:
    /// Absent for an unknown term.
    static std::optional<std::string> Translate(std::string_view term);
    static std::string LanguageName();
    static std::string LanguageCode();
    /// A language that we do not have changes nothing; nor does the current one, unless forced.
    static void SetLanguageAndCode(std::string_view name, std::string_view code, bool remember, bool force);
    /// Forgets the tables and the choice of language; the engine calls it when it ends.
    static void Unload();
};

}  // namespace brightmere
