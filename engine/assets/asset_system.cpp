/*
 * Keeps the packages, the default one and the overlay as state shared by the whole program.
 * `Initialize` must come before `CreatePackage`, and `Destroy` ends the life of every package.
 * Packages read the overlay from here whenever they look up an address.
 */
#include "engine/assets/asset_system.h"

#include <cassert>
#include <limits>

namespace brightmere {
namespace {

bool initialized = false;
// A map does not move its elements, so references to a package stay valid while others are added.
std::map<std::string, AssetPackage, std::less<>> packages;
Handle<AssetPackage> defaultPackage;
AssetOverlay currentOverlay;

}  // namespace

void AssetSystem::Initialize() {
    initialized = true;
}

bool AssetSystem::Initialized() {
    return initialized;
}

void AssetSystem::Destroy() {
    packages.clear();
    currentOverlay = {};
    initialized = false;
}

AssetPackage& AssetSystem::CreatePackage(std::string_view name) {
    assert(initialized && "the asset system has not been initialised");
    return packages.try_emplace(std::string(name), std::string(name)).first->second;
}

AssetPackage* AssetSystem::GetPackage(std::string_view name) {
    const auto found = packages.find(name);
    return found == packages.end() ? nullptr : &found->second;
}

void AssetSystem::SetDefaultPackage(AssetPackage& package) {
    defaultPackage = package;
}

AssetPackage* AssetSystem::DefaultPackage() {
    return defaultPackage.Get();
}

bool AssetSystem::IsLocationValid(std::string_view address) {
    return defaultPackage && defaultPackage->IsLocationValid(address);
}

void AssetSystem::UnloadUnusedAssets() {
    // The limit is out of reach in practice, so each package goes on until a round drops nothing.
    for (auto& [name, package] : packages) package.UnloadUnusedAssets(std::numeric_limits<int>::max());
}

void AssetSystem::SetOverlay(AssetOverlay overlay) {
    // Replaces the whole overlay. Assets already in a package's cache are found there first and
    // keep their old content.
    currentOverlay = std::move(overlay);
}

const AssetOverlay& AssetSystem::Overlay() {
    return currentOverlay;
}

}  // namespace brightmere
