// The language that a developer has chosen in the debug panel for the next start.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace brightmere {

struct DebugLanguageOption {
    std::string_view Name;
    std::string_view Code;

    bool operator==(const DebugLanguageOption&) const = default;
};

class DebugLanguagePreference {
public:
    static constexpr size_t DefaultLanguageIndex = 0;
    static constexpr std::string_view SystemLanguageLabel = "System";
    static constexpr std::array<DebugLanguageOption, 8> Languages{{
        {"English", "en"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"German", "de"},
        {"French", "fr"},
        {"Spanish", "es"},
        {"Italian", "it"},
        {"Portuguese", "pt"},
    }};

    /// Absent unless the stored name and code are those of one option.
    static std::optional<DebugLanguageOption> TryGetSavedLanguage();
    /// The option of that name and code, for a caller that has read them itself.
    static std::optional<DebugLanguageOption> Match(std::string_view name, std::string_view code);
    static bool HasSavedLanguage() { return TryGetSavedLanguage().has_value(); }
    /// The saved option, else the default.
    static DebugLanguageOption Current();
    /// The default's index when no option matches.
    static size_t GetLanguageIndex(std::string_view name, std::string_view code);
    /// Saves the option after the current one.
    static DebugLanguageOption Cycle();
};

}  // namespace brightmere
