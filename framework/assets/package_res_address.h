// The rule that turns a resource path into an address of the asset package.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brightmere {

class PackageResAddress {
public:
    /// The file name without its extension, except that ".../level-12/level" gives "level-12_level".
    /// Absent for an empty path.
    static std::optional<std::string> FromResourcesPath(std::string_view path);
};

}  // namespace brightmere
