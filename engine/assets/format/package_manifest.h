// The list of a package's bundles, with the checksum of each and the addresses that it holds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brightmere {

struct PackageManifest {
    /// The two files that lie beside the bundles in a package's folder.
    static constexpr std::string_view FileName = "package.manifest";
    static constexpr std::string_view VersionFileName = "package.version";

    struct Bundle {
        std::string fileName;
        /// Of the plain bytes.
        uint32_t crc = 0;
        std::vector<std::string> addresses;

        bool operator==(const Bundle&) const = default;
    };

    /// Throws an `AssetError` that begins with `name`, also for a bundle outside the package's folder.
    static PackageManifest Parse(std::string name, std::string_view bytes);
    std::string Write() const;

    bool operator==(const PackageManifest&) const = default;

    std::string version;
    std::vector<Bundle> bundles;
};

}  // namespace brightmere
