// The addresses of level files. Group 1 of the level experiment plays the B set wherever that has a file.
#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

namespace brightmere {

class LevelExperimentPathResolver {
public:
    using LocationExists = std::function<bool(const std::string&)>;

    static std::string GetNormalAddress(int assetLevelIndex) {
        return fmt::format("level-{}_level", assetLevelIndex);
    }
    static std::string GetNormalBAddress(int assetLevelIndex) {
        return "Normal_B_" + GetNormalAddress(assetLevelIndex);
    }

    static std::string ResolveAddress(int assetLevelIndex, int group, const LocationExists& locationExists) {
        const bool playsB =
            group == 1 && locationExists && locationExists(GetNormalBAddress(assetLevelIndex));
        return playsB ? GetNormalBAddress(assetLevelIndex) : GetNormalAddress(assetLevelIndex);
    }
};

}  // namespace brightmere
