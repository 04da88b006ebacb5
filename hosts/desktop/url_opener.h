// Hands an address to the user's browser or mail program, without a shell in between.
#pragma once

#include <string>
#include <string_view>

namespace brightmere {

/// Only http, https, mailto and file addresses without control characters are.
bool IsOpenableUrl(std::string_view url);
/// Does not wait for the program. False when the address is refused or nothing could be started.
bool OpenUrlOnDesktop(const std::string& url);

}  // namespace brightmere
