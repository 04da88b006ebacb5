// Runs every stage, and lays out what they make as the game's resource directory.
#pragma once

#include <filesystem>

namespace brightmere::pack {

struct ResourceFolders {
    std::filesystem::path gameRes;
    /// Gets the folders "GameRes" and "BuiltIn", which are replaced only once every stage has succeeded.
    std::filesystem::path output;
    std::filesystem::path cache;
    /// Where the system's packages keep fonts and their licences.
    std::filesystem::path systemShare = "/usr/share";
};

void BuildResources(const ResourceFolders& folders);

}  // namespace brightmere::pack
