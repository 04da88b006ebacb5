// Whole-file reads and writes for the stages; each throws a PackError that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brightmere::pack {

std::string ReadFile(const std::filesystem::path& path);

/// Creates the folders that lead to `path` too.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// The files below `folder` that end in `extension` (".svg"), sorted so that builds are repeatable.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder,
                                              std::string_view extension);

}  // namespace brightmere::pack
