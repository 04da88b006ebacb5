// Every text that the player reads is looked up here by its term.
#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace brightmere {

class L10n {
public:
    /// The key itself when it has no translation.
    static std::string Get(std::string_view key);

    /// Fills in "{0}", "{1}", ...; throws `fmt::format_error` when an argument is missing.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return fmt::vformat(Get(key), fmt::make_format_args(args...));
    }
};

}  // namespace brightmere
