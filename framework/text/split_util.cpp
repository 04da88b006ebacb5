#include "framework/text/split_util.h"

namespace brightmere {

namespace {

std::vector<std::string> SplitAtAny(std::string_view text, std::string_view separators, bool removeEmpty) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start || !removeEmpty) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

template <SplitVector Vector>
auto ComponentsOf(Vector& vector) {
    if constexpr (requires { vector.z; }) {
        return std::array{&vector.x, &vector.y, &vector.z};
    } else {
        return std::array{&vector.x, &vector.y};
    }
}

bool ParseComponent(std::string_view text, int* component) {
    return Invariant::IntParse(text, *component);
}

bool ParseComponent(std::string_view text, float* component) {
    return Invariant::FloatParse(text, *component);
}

std::string ComponentText(const int* component) {
    return Invariant::IntToString(*component);
}

std::string ComponentText(const float* component) {
    return Invariant::FloatToString(*component);
}

}  // namespace

std::vector<std::string> SplitUtil::Split(std::string_view selfString, SplitChar level, bool removeEmpty) {
    const char separator = GetSplitChar(level);
    return SplitAtAny(selfString, {&separator, 1}, removeEmpty);
}

template <SplitVector Vector>
std::string SplitUtil::Join(Vector value, SplitChar splitChar) {
    return Join(
        ComponentsOf(value), [](const auto* component) { return ComponentText(component); }, splitChar);
}

template <SplitVector Vector>
bool SplitUtil::Split(std::string_view configString, Vector& value, SplitChar splitChar) {
    const auto parse = [](const std::string& piece, auto* component) {
        return ParseComponent(piece, component);
    };
    const bool parsed = std::ranges::equal(Split(configString, splitChar), ComponentsOf(value), parse);
    if (!parsed) value = {};
    return parsed;
}

template std::string SplitUtil::Join(Vec2Int, SplitChar);
template std::string SplitUtil::Join(Vec3Int, SplitChar);
template std::string SplitUtil::Join(Vec2, SplitChar);
template std::string SplitUtil::Join(Vec3, SplitChar);
template bool SplitUtil::Split(std::string_view, Vec2Int&, SplitChar);
template bool SplitUtil::Split(std::string_view, Vec3Int&, SplitChar);
template bool SplitUtil::Split(std::string_view, Vec2&, SplitChar);
template bool SplitUtil::Split(std::string_view, Vec3&, SplitChar);

std::string SplitUtil::GetShortName(std::string_view path, std::string_view fileType) {
    const std::vector<std::string> pieces = SplitAtAny(path, "/\\|", true);
    if (pieces.empty() || !pieces.back().ends_with(fileType)) return {};
    std::string name = pieces.back();
    if (fileType.empty()) return name;
    for (size_t at = name.find(fileType); at != std::string::npos; at = name.find(fileType, at)) {
        name.erase(at, fileType.size());
    }
    return name;
}

std::optional<std::vector<std::string>> SplitUtil::SplitTextAsset(const TextAsset* asset) {
    if (!asset) return std::nullopt;
    return SplitAtAny(asset->Bytes(), "\r\n", true);
}

}  // namespace brightmere
