// Builds the game's own analytics events and hands them to the SDK, which keeps those that come before it
// has started.
#pragma once

#include "flow/sdk_glue/analytic_codes.h"
#include "framework/data/item_type.h"
#include "game/seams/analytics_seam.h"

namespace brightmere {

class AnalyticController {
public:
    static void TrackLoading(LoadingStep step);
    static void TrackGuide(GuideId guideId);

    static void AnalyticLevelStart();
    /// `pass` is 1 for a win and 0 for giving up. It ends the attempt, so each is reported once.
    static void AnalyticLevelEnd(int pass);

    static void AnalyticBoosterGet(int item_id, int number, PropFrom from);
    static void AnalyticBoosterUse(int item_id);
    /// 0 for a value that is no booster.
    static int ToBoosterItemId(ItemType type);

    static void TrackRateShow();
    static void TrackRateSubmit(int starId);
    static void TrackRateClose();
};

}  // namespace brightmere
