#include "app/refusal_notice.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "engine/assets/built_in_resources.h"
#include "engine/platform/preference_store.h"
#include "flow/debug/debug_language_preference.h"
#include "framework/data/data_key.h"

namespace brightmere {
namespace {

namespace fs = std::filesystem;

/// For when the texts cannot be read; the same as the English table.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> English{{
    {"k_refusal_title", "The game cannot start"},
    {"k_refusal_another_copy",
     "The game is already open in another window. Play on there, or close it and start the game again."},
    {"k_refusal_folder_cannot_be_made",
     "The folder for your progress cannot be made, so nothing could be saved."},
    {"k_refusal_folder_too_deep",
     "The folder for your progress lies too deep for the system to name the files in it. Choose a shorter "
     "path."},
    {"k_refusal_close", "Press any key to close."},
}};

/// A path this long is shown by its ends, which tell the most.
constexpr size_t LongestShownPath = 160;
constexpr size_t ShownPathStart = 48;

std::string Translate(const Localization::Terms& terms, std::string_view term) {
    if (const auto found = terms.find(term); found != terms.end()) return found->second;
    const auto* english =
        std::ranges::find(English, term, &std::pair<std::string_view, std::string_view>::first);
    return english == English.end() ? std::string(term) : std::string(english->second);
}

std::string_view ReasonTerm(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::AnotherCopy: return "k_refusal_another_copy";
        case RefusalReason::FolderCannotBeMade: return "k_refusal_folder_cannot_be_made";
        case RefusalReason::FolderTooDeep: return "k_refusal_folder_too_deep";
    }
    return "k_refusal_title";
}

/// A path has no spaces to break at, so it may break after each of its slashes.
std::string ShownPath(const fs::path& folder) {
    std::string path = folder.string();
    if (path.size() > LongestShownPath) {
        path = fmt::format("{}…{}", path.substr(0, ShownPathStart),
                           path.substr(path.size() - (LongestShownPath - ShownPathStart)));
    }
    std::string breakable;
    for (const char letter : path) {
        breakable += letter;
        if (letter == '/') breakable += "\u200B";
    }
    return breakable;
}

/// Read without a lock, a log or a write; empty when there is nothing that can be read so.
PreferenceMap PeekPreferences(const fs::path& dataDir) {
    const fs::path file = PreferenceStore::FileIn(dataDir);
    std::error_code ignored;
    if (!fs::is_regular_file(file, ignored)) return {};
    try {
        return PreferenceFile(file, PreferenceFile::Access::ReadOnly).ReadAll();
    } catch (const std::exception&) {
        return {};
    }
}

std::string TextIn(const PreferenceMap& preferences, std::string_view key) {
    const std::string* text = ValueIn<std::string>(preferences, key);
    return text ? *text : "";
}

}  // namespace

Notice NoticeOf(const StartRefusal& refusal, const Localization::Terms& terms) {
    std::string details = ShownPath(refusal.Folder());
    if (!refusal.Cause().empty()) details += "\n" + refusal.Cause();
    return {.title = Translate(terms, "k_refusal_title"),
            .body = Translate(terms, ReasonTerm(refusal.Reason())),
            .details = std::move(details),
            .dismiss = Translate(terms, "k_refusal_close")};
}

Localization::Terms RefusalTerms(const fs::path& resourceDir, const StartRefusal& refusal,
                                 const DeviceInfo& device) try {
    const PreferenceMap preferences = PeekPreferences(refusal.Folder());
    // A language chosen for debugging is taken at the start, before the one that the game remembers.
    const auto debugLanguage = DebugLanguagePreference::Match(TextIn(preferences, ExpKey::DebugLanguageName),
                                                              TextIn(preferences, ExpKey::DebugLanguageCode));
    const BuiltInResources resources(resourceDir);
    if (debugLanguage) return Localization::TermsOf(resources, debugLanguage->Name, debugLanguage->Code);
    return Localization::TermsOf(resources, Localization::RememberedLanguage(preferences), device.language);
} catch (const std::exception&) {
    return {};
}

}  // namespace brightmere
