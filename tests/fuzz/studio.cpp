/*
 * Reads the built package from disk, decodes damaged assets through the running package, and
 * checks the quads that a scene flattens to. The free functions open the manifest and bundles
 * themselves and so need no `Studio`. `Decode` and `Draw` rely on the constructor, which registers
 * the components and the shader and brings up the default package.
 */
#include "tests/fuzz/studio.h"

#include <cmath>

#include "engine/assets/asset_system.h"
#include "engine/assets/format/package_manifest.h"
#include "engine/ui/ui_components.h"
#include "framework/assets/bundle_stream.h"
#include "framework/assets/resource_manager.h"
#include "framework/framework_components.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/boosters/item_button.h"
#include "game/fx/gem_block_fx_shader.h"
#include "game/fx/gem_block_fx_shared_time_driver.h"
#include "game/fx/jewel_block_trail_fx.h"
#include "game/fx/jewel_board_hint_idle_fx.h"
#include "tests/support/await.h"

namespace brightmere::testing {
namespace {

/// Small, because the time goes into unpacking pictures and glyphs of that size.
constexpr SDL_Rect Viewport{0, 0, 108, 192};

// A NaN in `u` or `v` fails the range comparisons, so those need no `isfinite`. A position may lie
// outside the viewport as long as it is finite.
bool IsSound(const SDL_Vertex& corner) {
    const auto [u, v] = corner.tex_coord;
    return std::isfinite(corner.position.x) && std::isfinite(corner.position.y) && u >= 0 && u <= 1 &&
           v >= 0 && v <= 1;
}

}  // namespace

std::filesystem::path BuiltPackageFile(std::string_view name) {
    return BuiltResourceDir() / ResourceManager::PackageName / name;
}

std::vector<PackedAsset> BuiltAssets(AssetKind kind) {
    const std::string manifest = FileStream(BuiltPackageFile(PackageManifest::FileName)).ReadToEnd();
    std::vector<PackedAsset> assets;
    for (const auto& listed : PackageManifest::Parse("manifest", manifest).bundles) {
        AssetBundle bundle(listed.fileName,
                           std::make_unique<BundleStream>(BuiltPackageFile(listed.fileName)));
        for (const std::string& address : listed.addresses) {
            // The kind is known once the asset has been read, so each listed address is read in
            // full, whatever its kind.
            if (PackedAsset asset = bundle.Read(address); asset.kind == kind)
                assets.push_back(std::move(asset));
        }
    }
    return assets;
}

Studio::Studio() {
    RegisterUiComponents();
    RegisterFrameworkComponents();
    ComponentRegistry::Register<GameCell, Jewel, ItemButton, GemBlockFXSharedTimeDriver, JewelBlockTrailFx,
                                JewelBoardHintIdleFx>();
    Shader::Register(GemBlockFXShader());
    AssetSystem::Initialize();
    Await(*this, ResourceManager::Instance().InitPackageAsync());
}

std::shared_ptr<Asset> Studio::DecodeAny(AssetKind kind, const std::string& bytes) {
    return DecodeAsset({InputName, kind, bytes}, *AssetSystem::DefaultPackage());
}

// `ASSERT_TRUE` returns at the first quad with a bad corner, so the quads after it go unchecked.
void Studio::Draw() {
    for (const DrawList::Corners& quad : renderer_.Build(Viewport).Quads())
        ASSERT_TRUE(std::ranges::all_of(quad, IsSound));
}

}  // namespace brightmere::testing
