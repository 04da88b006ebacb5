// Writes nested values into one line of text and reads them back. Inner structures use a lower separator
// than outer ones: "1,2;3,4" is a list of two pairs.
#pragma once

#include <array>
#include <concepts>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/asset.h"
#include "engine/base/geometry.h"
#include "framework/text/invariant.h"

namespace brightmere {

enum class SplitChar { Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8 };

struct Vec2Int {
    int x = 0;
    int y = 0;

    constexpr bool operator==(const Vec2Int&) const = default;
};

struct Vec3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr bool operator==(const Vec3Int&) const = default;
};

template <class T>
concept SplitVector =
    std::same_as<T, Vec2Int> || std::same_as<T, Vec3Int> || std::same_as<T, Vec2> || std::same_as<T, Vec3>;

/// Empty pieces are dropped wherever a structure is read. Safe on any thread.
class SplitUtil : public Invariant {
public:
    static constexpr char Level1 = '_', Level2 = ',', Level3 = ';', Level4 = '|';
    static constexpr char Level5 = '#', Level6 = '&', Level7 = '$', Level8 = '@';
    static constexpr std::array Chars{Level1, Level2, Level3, Level4, Level5, Level6, Level7, Level8};

    /// Gives a value's own text form.
    struct OwnText {
        std::string operator()(const auto& value) const { return fmt::format("{}", value); }
    };

    static constexpr char GetSplitChar(SplitChar level) { return Chars.at(static_cast<size_t>(level)); }
    static std::vector<std::string> Split(std::string_view selfString, SplitChar level,
                                          bool removeEmpty = true);

    template <std::ranges::input_range List>
    static std::string Join(const List& list, SplitChar level) {
        return Join(list, OwnText{}, level);
    }
    template <std::ranges::input_range List, std::invocable<std::ranges::range_value_t<List>> ValueFunc>
    static std::string Join(const List& list, ValueFunc valueFunc, SplitChar splitChar) {
        std::string text;
        for (const auto& item : list) text.append(valueFunc(item)).push_back(GetSplitChar(splitChar));
        if (!text.empty()) text.pop_back();
        return text;
    }
    /// Always true.
    template <class T, class ValueFunc>
    static bool Split(std::string_view configString, ValueFunc valueFunc, std::vector<T>& list,
                      SplitChar splitChar) {
        list.clear();
        std::ranges::transform(Split(configString, splitChar), std::back_inserter(list), valueFunc);
        return true;
    }

    template <SplitVector Vector>
    static std::string Join(Vector value, SplitChar splitChar);
    /// A text that is not such a vector leaves `value` at zero.
    template <SplitVector Vector>
    static bool Split(std::string_view configString, Vector& value, SplitChar splitChar);

    template <SplitVector Vector>
    static std::string Join(const std::vector<Vector>& posList, SplitChar vSplit, SplitChar lSplit) {
        return Join(posList, [&](Vector pos) { return Join(pos, vSplit); }, lSplit);
    }
    /// One bad vector leaves the list empty.
    template <SplitVector Vector>
    static bool Split(std::string_view configString, std::vector<Vector>& posList, SplitChar vSplit,
                      SplitChar lSplit) {
        posList.clear();
        for (const std::string& piece : Split(configString, lSplit)) {
            if (Split(piece, posList.emplace_back(), vSplit)) continue;
            posList.clear();
            return false;
        }
        return true;
    }

    template <class Map, class KeyFunc = OwnText, class ValueFunc = OwnText>
    static std::string Join(const Map& dic, KeyFunc keyFunc, ValueFunc valueFunc, SplitChar jSplit,
                            SplitChar lSplit) {
        const auto pairText = [&](const auto& pair) {
            return fmt::format("{}{}{}", keyFunc(pair.first), GetSplitChar(jSplit), valueFunc(pair.second));
        };
        return Join(dic, pairText, lSplit);
    }
    /// Stops at a bad pair and keeps those before it. A key that comes twice throws `std::invalid_argument`.
    template <class Map, class KeyFunc, class ValueFunc>
    static bool Split(std::string_view configString, KeyFunc keyFunc, ValueFunc valueFunc, Map& dic,
                      SplitChar jSplit, SplitChar lSplit) {
        dic.clear();
        for (const std::string& piece : Split(configString, lSplit)) {
            const std::vector<std::string> pair = Split(piece, jSplit);
            if (pair.size() != 2) return false;
            if (!dic.emplace(keyFunc(pair[0]), valueFunc(pair[1])).second) {
                throw std::invalid_argument(fmt::format("The key {} comes twice.", pair[0]));
            }
        }
        return true;
    }

    /// The file's name without `fileType`; empty for a file of another type.
    static std::string GetShortName(std::string_view path, std::string_view fileType = {});
    /// The lines that are not empty; absent without an asset.
    static std::optional<std::vector<std::string>> SplitTextAsset(const TextAsset* asset);
};

}  // namespace brightmere
