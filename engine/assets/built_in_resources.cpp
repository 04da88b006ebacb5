/*
 * Gives access to the resources that lie in one fixed folder below the resource directory: a
 * bundle of assets, and loose files such as texts and fonts. The constructor verifies the files
 * and opens the bundle, and `Require` then decodes from it through a cache. A shared instance is
 * made when first asked for, but others can be made for a given directory.
 */
#include "engine/assets/built_in_resources.h"

#include <fmt/format.h>

#include "engine/assets/format/built_in_files.h"
#include "engine/runtime/application.h"

namespace brightmere {
namespace {

namespace fs = std::filesystem;

std::optional<BuiltInResources> current;

bool IsFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace

BuiltInResources& BuiltInResources::Current() {
    // After `Unload` the next call makes a new instance, and references to the old one are no
    // longer valid.
    if (!current) current.emplace(Application::ResourceDir());
    return *current;
}

void BuiltInResources::Unload() {
    current.reset();
}

void BuiltInResources::Verify(const fs::path& resourceDir) {
    const auto require = [&](std::string_view file) {
        const fs::path path = resourceDir / built_in_files::Folder / file;
        if (!IsFile(path)) throw AssetError(fmt::format("A built-in resource is missing: {}", path.string()));
    };
    require(built_in_files::Bundle);
    require(built_in_files::Texts);
    for (const std::string_view font : built_in_files::Fonts) require(font);
}

BuiltInResources::BuiltInResources(const fs::path& resourceDir)
    : folder_(resourceDir / built_in_files::Folder) {
    // Run before the bundle is opened, so a missing file is reported as such.
    Verify(resourceDir);
    const fs::path path = folder_ / built_in_files::Bundle;
    bundle_ = std::make_shared<AssetBundle>(path.string(), std::make_unique<FileStream>(path));
}

std::shared_ptr<Asset> BuiltInResources::Require(std::string_view address) {
    // Layouts from this bundle get their assets from here too, not from a package.
    return cache_.Require(address, [&] { return bundle_->Read(address); }, *this);
}

std::optional<fs::path> BuiltInResources::FindFile(const fs::path& relative) const {
    const fs::path normal = relative.lexically_normal();
    // Normalising leaves ".." only at the front of a relative path, so the first part is enough to
    // look at: "a/../b.txt" becomes "b.txt" and passes, while "a/../../b.txt" becomes "../b.txt"
    // and is refused. The test for empty comes first because an empty path has no first part.
    if (normal.empty() || normal.is_absolute() || *normal.begin() == "..") return std::nullopt;
    if (!IsFile(folder_ / normal)) return std::nullopt;
    return folder_ / normal;
}

std::optional<std::string> BuiltInResources::ReadFile(const fs::path& relative) const {
    const std::optional<fs::path> path = FindFile(relative);
    // No value means no such file; an empty file gives an empty string.
    if (!path) return std::nullopt;
    return FileStream(*path).ReadToEnd();
}

std::vector<fs::path> BuiltInResources::FontFiles() const {
    std::vector<fs::path> files;
    files.reserve(built_in_files::Fonts.size());
    for (const std::string_view font : built_in_files::Fonts) files.push_back(folder_ / font);
    return files;
}

}  // namespace brightmere
