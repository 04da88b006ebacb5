/*
 * Turns a manifest into bytes and back. The magic and a checksum come first, then the content: the
 * version, followed by bundles until the bytes run out. `Parse` checks the checksum before it
 * interprets any content, and must read the fields in the order in which `Write` puts them.
 */
#include "engine/assets/format/package_manifest.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/format/binary.h"

namespace brightmere {
namespace {

constexpr std::string_view Magic = "BMM1";

// Without separators or a leading dot, "ui.bundle" passes, while "../ui.bundle", "a/b" and ".." do
// not.
bool IsPlainFileName(std::string_view name) {
    const auto isPlain = [](char c) { return c > ' ' && c != '/' && c != '\\'; };
    return !name.empty() && name.front() != '.' && std::ranges::all_of(name, isPlain);
}

PackageManifest::Bundle ReadBundle(BinaryReader& reader) {
    PackageManifest::Bundle bundle{std::string(reader.Text()), reader.U32()};
    if (!IsPlainFileName(bundle.fileName)) {
        reader.Fail(fmt::format("names a file outside the package: \"{}\"", bundle.fileName));
    }
    // Nothing is reserved by the count, so one that is too high just runs into the reader's end
    // and throws.
    for (uint32_t left = reader.U32(); left > 0; --left) bundle.addresses.emplace_back(reader.Text());
    return bundle;
}

}  // namespace

PackageManifest PackageManifest::Parse(std::string name, std::string_view bytes) {
    BinaryReader file(name, bytes);
    file.Expect(Magic, "is not a manifest");
    const uint32_t crc = file.U32();
    const std::string_view content = file.Bytes(file.Remaining());
    if (Crc32(content) != crc) file.Fail("does not match its checksum");

    BinaryReader reader(std::move(name), content);
    // Only the version is set here; a manifest without bundles is valid and leaves the list empty.
    PackageManifest manifest{std::string(reader.Text())};
    while (reader.Remaining() > 0) manifest.bundles.push_back(ReadBundle(reader));
    return manifest;
}

std::string PackageManifest::Write() const {
    BinaryWriter content;
    // The content is built first because its checksum stands before it in the file.
    content.Text(version);
    for (const Bundle& bundle : bundles) {
        content.Text(bundle.fileName);
        content.U32(bundle.crc);
        content.Size(bundle.addresses.size());
        for (const std::string& address : bundle.addresses) content.Text(address);
    }

    BinaryWriter file;
    file.Bytes(Magic);
    file.U32(Crc32(content.Written()));
    file.Bytes(content.Written());
    return file.Take();
}

}  // namespace brightmere
