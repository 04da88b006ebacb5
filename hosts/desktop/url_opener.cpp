/*
 * Checks an address against a short list of schemes and passes it to xdg-open as a single
 * argument.
 */
#include "hosts/desktop/url_opener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brightmere {
namespace {

// Kept in lower case, because only the address's side of the comparison is lowered.
constexpr std::array<std::string_view, 4> Schemes{"http://", "https://", "mailto:", "file://"};

}  // namespace

bool IsOpenableUrl(std::string_view url) {
    const auto begins = [&](std::string_view scheme) {
        // An address shorter than the scheme fails on length. Characters go through unsigned char
        // because tolower is undefined for negative values.
        return std::ranges::equal(url.substr(0, scheme.size()), scheme,
                                  [](unsigned char a, char b) { return std::tolower(a) == b; });
    };
    return std::ranges::any_of(Schemes, begins) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c) != 0; });
}

bool OpenUrlOnDesktop(const std::string& url) {
    if (!IsOpenableUrl(url)) return false;
    std::string program = "xdg-open";
    std::string argument = url;
    // posix_spawnp wants mutable, null-terminated arguments, hence the local copies.
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace brightmere
