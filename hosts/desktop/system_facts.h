// What a Linux desktop says about itself and its user.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/runtime/host.h"

namespace brightmere {

/// Empty when it is not set.
std::string EnvironmentVariable(const char* name);

/// The language and country of a locale name such as "de_AT.UTF-8@euro"; US English for "C" and the like.
DeviceInfo ParseLocale(std::string_view locale);
DeviceInfo DescribeDevice();
/// Whether a network interface is up and has an address. Nothing is sent.
bool HasNetwork();

/// The folder of that name in the user's XDG data directory. Throws when there is no home to hold it.
std::filesystem::path UserDataDir(std::string_view name);
/// "share/<name>" beside the folder that the running program is in.
std::filesystem::path InstalledResourceDir(std::string_view name);

}  // namespace brightmere
