// The package's manifest. One that is accepted is written back byte for byte, and names only files of its own
// folder.
#include "engine/assets/format/binary.h"
#include "engine/assets/format/package_manifest.h"
#include "tests/fuzz/studio.h"

namespace brightmere::testing {
namespace {

/// With its checksum put right, or no change would get past that.
std::string Resealed(std::string file) {
    constexpr size_t CrcAt = 4;
    constexpr size_t ContentAt = 8;
    if (file.size() < ContentAt) return file;
    BinaryWriter crc;
    crc.U32(Crc32(file.substr(ContentAt)));
    return file.replace(CrcAt, ContentAt - CrcAt, crc.Written());
}

void Check(const std::string& file) {
    const PackageManifest manifest = PackageManifest::Parse(InputName, file);
    EXPECT_EQ(manifest.Write(), file);
    const std::filesystem::path folder = "/package";
    for (const PackageManifest::Bundle& bundle : manifest.bundles) {
        const auto path = (folder / bundle.fileName.c_str()).lexically_normal();
        EXPECT_TRUE(path.has_filename() && path.parent_path() == folder) << path;
    }
}

class ManifestTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        auto built = PackageManifest::Parse(
            "manifest", FileStream(BuiltPackageFile(PackageManifest::FileName)).ReadToEnd());
        for (PackageManifest::Bundle& bundle : built.bundles) bundle.addresses.resize(2);
        return {built.Write(), PackageManifest{"1", {{"ab", 0, {}}}}.Write()};
    }

    void Run(const std::string& input) override {
        UnlessRefused([&] { Check(input); });
        UnlessRefused([&] { Check(Resealed(input)); });
    }
};

const bool Registered = RegisterTarget<ManifestTarget>("manifest");

}  // namespace
}  // namespace brightmere::testing
