/*
 * Reduces a resource path to the short name that the package uses as an address, working only on
 * the text.
 */
#include "framework/assets/package_res_address.h"

#include <algorithm>

namespace brightmere {
namespace {

std::string_view LastSegment(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::string> PackageResAddress::FromResourcesPath(std::string_view path) {
    if (path.empty()) return std::nullopt;
    std::string forward(path);
    std::ranges::replace(forward, '\\', '/');
    std::string_view trimmed = forward;
    while (trimmed.ends_with('/')) trimmed.remove_suffix(1);

    const std::string_view name = LastSegment(trimmed);
    // Levels share one file name, so the folder tells them apart. A bare "level" has no folder and
    // stays "level".
    if (name == "level" && name != trimmed) {
        const std::string_view folder = LastSegment(trimmed.substr(0, trimmed.rfind('/')));
        if (folder.starts_with("level-")) return std::string(folder) + "_level";
    }
    // Only the last extension goes: "a/b.prefab.json" gives "b.prefab". A name without a dot is
    // kept whole.
    return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace brightmere
