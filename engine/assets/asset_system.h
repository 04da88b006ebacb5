// The packages of the run, one of which is the default.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset_package.h"

namespace brightmere {

/// Lets a tool change what the packages hold without building them again.
struct AssetOverlay {
    /// The packed addresses that are to count as missing; may be empty.
    std::function<bool(std::string_view address)> hides;
    /// Text assets by address. They are found whether hidden or not.
    std::map<std::string, std::string, std::less<>> texts;
};

class AssetSystem {
public:
    /// What messages call it.
    static constexpr std::string_view Name = "AssetSystem";

    static void Initialize();
    static bool Initialized();
    /// Forgets every package and the overlay; the engine calls it when it ends.
    static void Destroy();

    /// The system must be initialised. A name that is taken gives the package that has it.
    static AssetPackage& CreatePackage(std::string_view name);
    static AssetPackage* GetPackage(std::string_view name);
    static void SetDefaultPackage(AssetPackage& package);
    static AssetPackage* DefaultPackage();
    /// Asks the default package; false while there is none.
    static bool IsLocationValid(std::string_view address);

    /// Of every package.
    static void UnloadUnusedAssets();

    /// Set it before the assets that it concerns are loaded.
    static void SetOverlay(AssetOverlay overlay);
    static const AssetOverlay& Overlay();
};

}  // namespace brightmere
