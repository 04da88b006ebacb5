// For the targets of the package: the assets that the build has packed, and a scene to draw them in.
#pragma once

#include <vector>

#include <SDL_render.h>

#include "engine/assets/format/asset_bundle.h"
#include "engine/base/c_ptr.h"
#include "engine/draw/renderer.h"
#include "tests/fuzz/target.h"

namespace brightmere::testing {

std::filesystem::path BuiltPackageFile(std::string_view name);
std::vector<PackedAsset> BuiltAssets(AssetKind kind);

class Studio : public FuzzTargetIn<EngineTest> {
public:
    /// Brings the package up, and registers the components that need no running game.
    Studio();

    /// As the package decodes it, named `InputName`. It may name any asset of the built package.
    template <class T>
    static std::shared_ptr<T> Decode(AssetKind kind, const std::string& bytes) {
        return std::static_pointer_cast<T>(DecodeAny(kind, bytes));
    }

    /// Flattens the scene, and fails unless all that the driver would be given is finite and inside the
    /// atlas.
    void Draw();

    SceneObject& canvas = MakeCanvas();

private:
    static std::shared_ptr<Asset> DecodeAny(AssetKind kind, const std::string& bytes);

    CPtr<SDL_Surface, SDL_FreeSurface> surface_{
        SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888)};
    CPtr<SDL_Renderer, SDL_DestroyRenderer> target_{SDL_CreateSoftwareRenderer(surface_.get())};
    Renderer renderer_{*target_};
};

}  // namespace brightmere::testing
