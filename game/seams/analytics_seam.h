// The analytics events that the board raises. Their figures are read from LevelAnalyticsSession and
// GameSessionStats.
#pragma once

#include "framework/data/item_type.h"
#include "game/seams/seam.h"

namespace brightmere {

/// Where a booster came from.
enum class PropFrom { Default = 0, GameAd = 1 };

class AnalyticsSeam : public Seam<AnalyticsSeam> {
public:
    virtual void AnalyticLevelStart() {}
    virtual void AnalyticLevelEnd(int /*pass*/) {}
    virtual void AnalyticBoosterGet(ItemType /*type*/, int /*amount*/, PropFrom /*from*/) {}
    virtual void AnalyticBoosterUse(ItemType /*type*/) {}
    /// The wand was applied during its tutorial, after a drag or where it stood.
    virtual void TrackMagicWandGuide(bool /*dragged*/) {}
};

}  // namespace brightmere
