/*
 * Binds a board's templates and sprites to the names in the layout's fields, and indexes the three
 * sprite lists by colour id. BuildSpriteLookupCaches has to run after Bind has filled the lists;
 * until then the getters return null.
 */
#include "game/board/board_assets.h"

#include <charconv>

#include "engine/scene/fields.h"
#include "engine/scene/layout.h"

namespace brightmere {

void BoardAssets::Bind(Fields& fields) {
    fields.Required("gameCellTemplate", gameCellTemplate);
    fields.Required("jewelTemplate", jewelTemplate);
    fields("jewelFXTemplate", jewelFXTemplate);
    fields("jewelCompleteFXTemplate", jewelCompleteFXTemplate);
    fields("brightmereCompleteFXTemplate", brightmereCompleteFXTemplate);
    fields("jewelBlockTrailFXTemplate", jewelBlockTrailFXTemplate);
    fields("jewelBoardHintIdleFXTemplate", jewelBoardHintIdleFXTemplate);
    fields("bufferBgSprite", bufferBgSprite);
    fields("bufferCellSprite", bufferCellSprite);
    fields("bufferNextUnlockSprite", bufferNextUnlockSprite);
    fields("borderConcaveSprite", borderConcaveSprite);
    fields("borderConvexSprite", borderConvexSprite);
    fields("borderHorizontalSprite", borderHorizontalSprite);
    fields("borderVerticalSprite", borderVerticalSprite);
    fields("seatSprites", seatSprites);
    fields("completeSprites", completeSprites);
    fields("selectSprites", selectSprites);
}

// Each lookup is replaced outright, so no picture from an earlier set remains.
void BoardSprites::BuildSpriteLookupCaches(const BoardAssets& assets) {
    seatSpriteById = BuildSpriteLookup(assets.seatSprites);
    completeSpriteById = BuildSpriteLookup(assets.completeSprites);
    selectSpriteById = BuildSpriteLookup(assets.selectSprites);
}

// The id is what follows the last underscore: "seat_gem_12" goes under 12. Null sprites, names
// with no underscore and names such as "seat_3b" are skipped, and of two sprites with the same id
// the later one wins.
BoardSprites::Lookup BoardSprites::BuildSpriteLookup(const std::vector<SpriteRef>& sprites) {
    Lookup lookup;
    for (const SpriteRef& sprite : sprites) {
        const std::size_t underscore = sprite ? sprite->Name().rfind('_') : std::string::npos;
        if (underscore == std::string::npos) continue;
        const std::string_view digits = std::string_view(sprite->Name()).substr(underscore + 1);
        int colorId = 0;
        const bool isNumber = std::from_chars(digits.begin(), digits.end(), colorId).ptr == digits.end();
        // The test against 0 also turns away an empty suffix and a number too large for int: both
        // end the parse at the end of the text but leave colorId at 0.
        if (isNumber && colorId > 0) lookup[colorId] = sprite;
    }
    return lookup;
}

SpriteRef BoardSprites::TryGetSprite(const Lookup& lookup, int colorId) {
    const auto found = lookup.find(colorId);
    return found == lookup.end() ? nullptr : found->second;
}

}  // namespace brightmere
