// Which characters a set of fonts can draw between them.
#pragma once

#include <filesystem>
#include <unordered_set>
#include <vector>

namespace brightmere::pack {

/// Every character that at least one of `fonts` has a glyph for. Throws a PackError that names a font
/// that cannot be opened.
std::unordered_set<char32_t> DrawableCharacters(const std::vector<std::filesystem::path>& fonts);

}  // namespace brightmere::pack
