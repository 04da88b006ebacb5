// The mark on one of the last misplaced jewels.
#pragma once

#include "engine/scene/scene_object.h"
#include "game/fx/gem_block_fx_shared_time_driver.h"

namespace brightmere {

class JewelBoardHintIdleFx final : public Component {
public:
    /// Goes behind the jewel's other effects, and starts in step with the hints shown along with it.
    void PrepareForJewel(float scale) {
        GetObject().SetPlacement({.sizeDelta = GetObject().SizeDelta(), .scale = Vec2::All(scale)});
        GetObject().SetAsFirstSibling();
        GemBlockFXSharedTimeDriver::SyncAllBelow(GetObject());
    }

    void ClearForRecycle() { GetObject().SetActive(false); }
};

}  // namespace brightmere
