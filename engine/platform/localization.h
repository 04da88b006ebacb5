// The translations of the game's terms, read from the built-in resources on first use.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/preference_file.h"

namespace brightmere {

class BuiltInResources;

/// The language is the remembered one, else the device's when we have it, else English.
class Localization {
public:
    using Terms = std::map<std::string, std::string, std::less<>>;

    /// Absent for an unknown term.
    static std::optional<std::string> Translate(std::string_view term);
    static std::string LanguageName();
    static std::string LanguageCode();
    /// A language that we do not have changes nothing; nor does the current one, unless forced.
    static void SetLanguageAndCode(std::string_view name, std::string_view code, bool remember, bool force);
    /// For a start that has no engine: the name of the language remembered in `preferences`, or empty.
    static std::string RememberedLanguage(const PreferenceMap& preferences);
    /// For a start that has no engine: the terms of the language of that name, else of that code, else
    /// English. Throws an `AssetError` when the texts cannot be read.
    static Terms TermsOf(const BuiltInResources& resources, std::string_view name, std::string_view code);
    /// Forgets the tables and the choice of language; the engine calls it when it ends.
    static void Unload();
};

}  // namespace brightmere
