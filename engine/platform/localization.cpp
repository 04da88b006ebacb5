/*
 * Parses the built-in texts into a table on first use, then answers from one chosen entry. The
 * table and the pointer to that entry are shared by all callers without a lock, so calls must not
 * overlap across threads. The pointer leads into the table, so both are filled and dropped
 * together. The two functions for a start without an engine touch neither, and work from their
 * arguments alone.
 */
#include "engine/platform/localization.h"

#include <algorithm>
#include <map>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/built_in_resources.h"
#include "engine/assets/format/built_in_files.h"
#include "engine/platform/preferences.h"
#include "engine/runtime/application.h"

namespace brightmere {
namespace {

constexpr std::string_view RememberedLanguageKey = "Language";

struct Language {
    std::string name;
    std::string code;
    std::map<std::string, std::string, std::less<>> terms;
};

/// English first; empty until first use.
std::vector<Language> languages;
const Language* current = nullptr;

std::vector<Language> ReadLanguages(const BuiltInResources& resources) try {
    const auto json = nlohmann::json::parse(resources.ReadFile(built_in_files::Texts).value_or(""));
    std::vector<Language> read;
    for (const auto& language : json.at("languages")) {
        read.push_back({language.at("name").get<std::string>(), language.at("code").get<std::string>(),
                        language.at("terms").get<decltype(Language::terms)>()});
    }
    // `Choose` falls back on the first entry, so an empty list must not get out of here.
    if (read.empty()) throw AssetError(fmt::format("{}: has no language", built_in_files::Texts));
    return read;
} catch (const nlohmann::json::exception& error) {
    throw AssetError(fmt::format("{}: {}", built_in_files::Texts, error.what()));
}

const Language* FindByName(const std::vector<Language>& among, std::string_view name) {
    const auto found = std::ranges::find(among, name, &Language::name);
    return found == among.end() ? nullptr : &*found;
}

/// A region, as in "pt-BR", makes no difference.
const Language* FindByCode(const std::vector<Language>& among, std::string_view code) {
    // "pt-BR" is cut to "pt"; with no separator the whole code is compared. Only the code asked
    // for is cut, not those in the table.
    const auto found = std::ranges::find(among, code.substr(0, code.find_first_of("-_")), &Language::code);
    return found == among.end() ? nullptr : &*found;
}

// The result refers into `among`, which has to outlive it.
const Language& Choose(const std::vector<Language>& among, std::string_view name, std::string_view code) {
    const Language* chosen = FindByName(among, name);
    if (!chosen) chosen = FindByCode(among, code);
    return chosen ? *chosen : among.front();
}

const Language& CurrentLanguage() {
    if (current) return *current;
    // When this throws, `current` is still null, so the next call tries again.
    languages = ReadLanguages(BuiltInResources::Current());
    current =
        &Choose(languages, Preferences::GetString(RememberedLanguageKey), Application::Device().language);
    return *current;
}

}  // namespace

std::optional<std::string> Localization::Translate(std::string_view term) {
    const auto& terms = CurrentLanguage().terms;
    const auto found = terms.find(term);
    if (found == terms.end()) return std::nullopt;
    return found->second;
}

std::string Localization::LanguageName() {
    return CurrentLanguage().name;
}

std::string Localization::LanguageCode() {
    return CurrentLanguage().code;
}

void Localization::SetLanguageAndCode(std::string_view name, std::string_view code, bool remember,
                                      bool force) {
    // Comes first because it also fills `languages`, which would otherwise be empty for the
    // searches below.
    const Language& before = CurrentLanguage();
    const Language* chosen = FindByName(languages, name);
    if (!chosen) chosen = FindByCode(languages, code);
    if (!chosen || (chosen == &before && !force)) return;

    current = chosen;
    if (!remember) return;
    // The table's own name is stored, not the caller's, so that the next load finds it even when
    // the code made the match.
    Preferences::SetString(RememberedLanguageKey, chosen->name);
    Preferences::Save();
}

std::string Localization::RememberedLanguage(const PreferenceMap& preferences) {
    const std::string* name = ValueIn<std::string>(preferences, RememberedLanguageKey);
    return name ? *name : "";
}

Localization::Terms Localization::TermsOf(const BuiltInResources& resources, std::string_view name,
                                          std::string_view code) {
    // The table is a temporary that lasts until the end of this statement, so the terms are copied
    // out.
    return Choose(ReadLanguages(resources), name, code).terms;
}

void Localization::Unload() {
    current = nullptr;
    languages.clear();
}

}  // namespace brightmere
