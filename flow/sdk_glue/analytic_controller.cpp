/*
 * Turns the state of the current attempt into event parameters and sends them through the
 * analytics manager. Level events share one parameter builder and booster events another, which
 * keeps the common names alike. The attempt lives in LevelAnalyticsSession and the play time in
 * GameSessionStats; AnalyticLevelEnd reads both and then ends the session.
 */
#include "flow/sdk_glue/analytic_controller.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/progress/game_session_stats.h"
#include "game/progress/level_analytics_session.h"
#include "sdk/analytics/analytics_manager.h"

namespace brightmere {
namespace {

using sdk::AnalyticsManager;
using Session = LevelAnalyticsSession;

constexpr int NormalLevel = static_cast<int>(LevelType::Normal);

sdk::Dictionary AttemptParameters() {
    return {{"level_type", NormalLevel},
            {"play_times", Session::CurrentPlayTimes()},
            {"enter_way", static_cast<int>(Session::CurrentEnterWay())}};
}

sdk::Dictionary BoosterParameters(int itemId) {
    return {{"item_id", itemId}, {"level_type", NormalLevel}, {"play_times", Session::CurrentPlayTimes()}};
}

/// Halves go to the even neighbour.
int WholeSecondsPlayed() {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double seconds = std::nearbyint(GameSessionStats::GamePlayUnscaledSeconds());
    // The limit comes before the cast, because converting a double beyond the range of int is
    // undefined.
    return static_cast<int>(std::min<double>(seconds, std::numeric_limits<int>::max()));
}

}  // namespace

void AnalyticController::TrackLoading(LoadingStep step) {
    // The number is sent and not the name, so renumbering the enum would change what existing
    // reports mean. The same holds for the guide steps and the booster sources.
    AnalyticsManager::SendEvent(Event::Loading, "loading_step_id", static_cast<int>(step));
}

void AnalyticController::TrackGuide(GuideId guideId) {
    AnalyticsManager::SendEvent(Event::Guide, "guide_id", static_cast<int>(guideId));
}

void AnalyticController::AnalyticLevelStart() {
    // This does not begin a session. The play count and the way of entry are read from it, so they
    // must be set before this call.
    AnalyticsManager::SendEvent(Event::Level_Start, AttemptParameters());
}

void AnalyticController::AnalyticLevelEnd(int pass) {
    if (!Session::IsSessionActive()) return;
    sdk::Dictionary parameters = AttemptParameters();
    parameters.Set("pass", pass);
    parameters.Set("rate", Session::GetCompletionRate());
    parameters.Set("duration", WholeSecondsPlayed());
    parameters.Set("block_num", Session::TotalTargetJewelCount());
    parameters.Set("step_time", GameSessionStats::PlayerBatchMoveCount());
    parameters.Set("magic_num", Session::MagicUseCount());
    parameters.Set("clear_num", Session::BroomUseCount());
    parameters.Set("magnet_num", Session::MagnetUseCount());
    AnalyticsManager::SendEvent(Event::Level_End, parameters);
    // This comes last, since the parameters above are read from the session.
    Session::EndSession();
}

void AnalyticController::AnalyticBoosterGet(int item_id, int number, PropFrom from) {
    sdk::Dictionary parameters = BoosterParameters(item_id);
    parameters.Set("from", static_cast<int>(from));
    parameters.Set("item_get_num", number);
    AnalyticsManager::SendEvent(Event::Item_Get, parameters);
}

void AnalyticController::AnalyticBoosterUse(int item_id) {
    AnalyticsManager::SendEvent(Event::Item_Use, BoosterParameters(item_id));
}

// The codes are written out so that reordering ItemType cannot change them. The switch has no
// default, which lets a compiler warn when a new item type has no code.
int AnalyticController::ToBoosterItemId(ItemType type) {
    switch (type) {
        case ItemType::MagicWand: return 1;
        case ItemType::Broom: return 2;
        case ItemType::Magnet: return 3;
    }
    return 0;
}

void AnalyticController::TrackRateShow() {
    AnalyticsManager::SendEvent(Event::rate_show);
}

void AnalyticController::TrackRateSubmit(int starId) {
    AnalyticsManager::SendEvent(Event::rate_submit, "star_id", starId);
}

void AnalyticController::TrackRateClose() {
    AnalyticsManager::SendEvent(Event::rate_close);
}

}  // namespace brightmere
