// Where the strategies report their requests and shows, for analytics, attribution and the conversion rules.
#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/ad_types.h"
#include "sdk/ads/events/conversion_events.h"
#include "sdk/ads/events/rewarded_sessions.h"
#include "sdk/core/types.h"
#include "services/ad_mediation.h"

namespace brightmere::sdk {

/// A cache size below 0 is left out of the events.
constexpr int NoCacheSize = -1;

/// What a strategy knows of a show beyond the ad itself.
struct AdShowDetails {
    std::string requestKey;
    std::string rewardData;
    bool isRewardReceived = false;
    std::string failReason;
    int cache_size = NoCacheSize;
    /// In milliseconds, since the fill and since the show.
    int storage_time = 0;
    int impressionTime = 0;
};

struct AdRequest {
    AdFormat format = AdFormat::INTER;
    std::string waterfallConfig;
    /// The strategy's short code for the kind of request, such as "2-0".
    std::string requestType;
    std::string requestKey;
};

struct AdRequestOutcome {
    int cache_size = NoCacheSize;
    std::string failReason;
    std::string waterfall;
    double revenue = 0;
};

class EventManager : public ConversionEvents, public RewardedSessions {
public:
    /// Only `DisplayFailed`, `RevenuePaid` and `Dismiss` are reported.
    static void TriggerAdLifecycleEvent(AdLifecycle adLifecycle, const services::AdInfo& ad,
                                        const AdShowDetails& show = {});
    static void TriggerPatchAdDisplayedEvent(const services::AdInfo& ad, const AdShowDetails& show);
    /// `event_name` is that of a request, a fill or a failed request.
    static void TriggerAdRequestEvent(std::string_view event_name, const AdRequest& request,
                                      const AdRequestOutcome& outcome = {});

    /// Adds the application's version and the player's ids, where the caller has not.
    static Dictionary FillCustomData(Dictionary customData);

    /// Reports each value of an experiment once an install.
    static void ABUserProperty(const std::string& eventName, const std::string& eventParam,
                               const std::string& expKey, const std::string& value);
    static void HandleLevelSuccessEvent(int levelId);

private:
    static void HandleRevenue(const services::AdInfo& ad, const AdShowDetails& show);
};

}  // namespace brightmere::sdk
