// The templates and sprites that a board is made of, as the level manager's layout names them.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/draw/sprite.h"

namespace brightmere {

class Fields;
class Layout;

struct BoardAssets {
    std::shared_ptr<Layout> gameCellTemplate;
    std::shared_ptr<Layout> jewelTemplate;
    /// The game plays without any of these five.
    std::shared_ptr<Layout> jewelFXTemplate;
    std::shared_ptr<Layout> jewelCompleteFXTemplate;
    std::shared_ptr<Layout> brightmereCompleteFXTemplate;
    std::shared_ptr<Layout> jewelBlockTrailFXTemplate;
    std::shared_ptr<Layout> jewelBoardHintIdleFXTemplate;

    SpriteRef bufferBgSprite;
    SpriteRef bufferCellSprite;
    SpriteRef bufferNextUnlockSprite;
    SpriteRef borderConcaveSprite;
    SpriteRef borderConvexSprite;
    SpriteRef borderHorizontalSprite;
    SpriteRef borderVerticalSprite;

    /// Each sprite's name ends in an underscore and its colour id.
    std::vector<SpriteRef> seatSprites;
    std::vector<SpriteRef> completeSprites;
    std::vector<SpriteRef> selectSprites;

    void Bind(Fields& fields);
};

/// The pictures of cells and jewels by colour id; null for an id that has none.
class BoardSprites {
public:
    void BuildSpriteLookupCaches(const BoardAssets& assets);

    SpriteRef GetSeatSprite(int colorId) const { return TryGetSprite(seatSpriteById, colorId); }
    SpriteRef GetCompleteSprite(int colorId) const { return TryGetSprite(completeSpriteById, colorId); }
    SpriteRef GetSelectSprite(int colorId) const { return TryGetSprite(selectSpriteById, colorId); }

private:
    using Lookup = std::map<int, SpriteRef>;

    static Lookup BuildSpriteLookup(const std::vector<SpriteRef>& sprites);
    static SpriteRef TryGetSprite(const Lookup& lookup, int colorId);

    Lookup seatSpriteById;
    Lookup completeSpriteById;
    Lookup selectSpriteById;
};

}  // namespace brightmere
