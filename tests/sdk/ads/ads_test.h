// The fixture of advertising's tests: the real SDK on the local services, with the local ad network showing
// its cards. The base units are "inter" and "video", and there are no floors unless a test sets them.
#pragma once

#include "sdk/ads/ad_manager.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {

/// Its name as a user property, and the remote settings that switch it on.
struct Strategy {
    const char* version;
    const char* remote;
};

namespace rewarded {

inline constexpr Strategy Csv1{"csv1", R"("ads_single_rewarded_test": true)"};
inline constexpr Strategy Csv3{"csv3", ""};
inline constexpr Strategy Csv7{"csv7", R"("rewarded_ad_cs_config": 7)"};
inline constexpr Strategy Csv8{"csv8", R"("rewarded_ad_cs_config": 8)"};

}  // namespace rewarded

class AdsTest : public SdkTest {
public:
    using Texts = std::vector<std::string>;

    /// Interstitial floors A 10, B 5, C 2; rewarded floors V 10, W 5, X 2, Y 1, Z 0.5.
    static constexpr std::string_view Floors = R"("ads_config_info": {
        "interstitial": [{"aid": "A", "ecpm": 10}, {"aid": "B", "ecpm": 5}, {"aid": "C", "ecpm": 2}],
        "rewarded": [{"aid": "V", "ecpm": 10}, {"aid": "W", "ecpm": 5}, {"aid": "X", "ecpm": 2},
                     {"aid": "Y", "ecpm": 1}, {"aid": "Z", "ecpm": 0.5}]})";

    AdsTest();

    /// Each argument is the members of a JSON object: of remote_config.json, of the scenario's ad units, and
    /// of the rest of the scenario.
    void StartSdkWith(std::string_view remote, std::string_view units = {}, std::string_view scenario = {});
    /// ... and gives the ads a second to load.
    void StartAds(std::string_view remote = {}, std::string_view units = {}, std::string_view scenario = {});
    static std::string WithFloors(std::string_view remote = {});

    /// These count the callbacks in `dismissals` and `rewards`.
    bool ShowInterstitial(const std::string& placement = "LevelEnd");
    bool ShowRewarded();
    /// Watches the card for that long, taps its close button, and lets the callbacks arrive.
    void CloseAdAfter(double seconds);
    static std::string AdOnScreen();

    /// Of the main analytics service's events of that name, the given parameters with blanks between them.
    Texts Events(std::string_view name, const Texts& parameters = {}) const;
    /// "configuration type" of each request for that format.
    Texts Requests(std::string_view format) const;
    std::string UserProperty(std::string_view name) const;

    std::shared_ptr<sdk::AdSdkConfig> config = std::make_shared<sdk::AdSdkConfig>();
    int dismissals = 0;
    std::vector<bool> rewards;
};

}  // namespace brightmere::testing
