/*
 * Decodes packed assets and keeps each one by its address, so that later requests share it.
 * Decoding a layout may ask its source for further assets, which can lead back into the same cache
 * before the first request is done. The set of addresses being decoded follows that recursion and
 * stops loops and long chains.
 */
#include "engine/assets/asset_cache.h"

#include <fmt/format.h>

#include "engine/assets/format/packed_sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/scope_exit.h"
#include "engine/draw/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/layout.h"

namespace brightmere {
namespace {

/// Each layout that waits for another takes stack.
constexpr size_t MaxLayoutChain = 16;

}  // namespace

std::shared_ptr<Asset> DecodeAsset(PackedAsset packed, AssetSource& assets) try {
    auto& [name, kind, bytes] = packed;
    switch (kind) {
        case AssetKind::Text: return std::make_shared<TextAsset>(name, std::move(bytes));
        case AssetKind::Sprite: return UnpackSprite(name, bytes);
        case AssetKind::AudioClip: return std::make_shared<AudioClip>(name, std::move(bytes));
        case AssetKind::Layout: return std::make_shared<Layout>(name, bytes, assets);
        case AssetKind::Material: return Material::Parse(name, bytes);
    }
    // Reached when the kind holds a number outside the enumeration.
    throw AssetError(fmt::format("{}: is of an unknown kind", name));
} catch (const LayoutError& error) {
    // Callers handle `AssetError`, so a layout's own error is changed into one.
    throw AssetError(error.what());
}

std::shared_ptr<Asset> AssetCache::Require(std::string_view address, const std::function<PackedAsset()>& read,
                                           AssetSource& assets) {
    if (const auto found = loaded_.find(address); found != loaded_.end()) return found->second;

    if (decoding_.size() >= MaxLayoutChain) {
        throw AssetError(fmt::format("{}: is at the end of too long a chain of layouts", address));
    }
    const auto mark = decoding_.emplace(address);
    // If A needs B and B needs A, the second request for A finds its mark here, as A is not yet in
    // `loaded_`.
    if (!mark.second) throw AssetError(fmt::format("{}: uses itself", address));
    // Made after the check above, so a refused request leaves the outer one's mark alone. It also
    // runs when decoding throws, and the address can then be tried again.
    const ScopeExit unmark([&] { decoding_.erase(mark.first); });
    return loaded_.emplace(address, DecodeAsset(read(), assets)).first->second;
}

size_t AssetCache::DropUnreferenced() {
    // A count of 1 is the cache's own reference.
    return std::erase_if(loaded_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace brightmere
