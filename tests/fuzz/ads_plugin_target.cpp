// The texts of the ads plug-in. An input is the remote values that choose a strategy, and a list of callbacks
// with moves of the game between them. Whatever they say, only configured units are loaded, and the game,
// which stands still for an interstitial, hears exactly once that it has ended.
#include <fmt/format.h>

#include "sdk/ads/banner_ads.h"
#include "sdk/ads/strategy_choice.h"
#include "sdk/ads/zoltamo_max_ads_impl.h"
#include "services/value_text.h"
#include "tests/fuzz/sdk_rig.h"

namespace brightmere::testing {
namespace {

using namespace sdk;
namespace Callback = services::PluginCallback;

// Both arguments go in as raw JSON, so a text must bring its own quotes, as "top" does in the
// first seed. Only the function name is quoted here.
std::string Call(std::string_view function, std::string_view args, std::string_view args1 = "null") {
    return fmt::format(R"({{"function":"{}","args":{},"args1":{}}})", function, args, args1);
}

// The remote values are bare members without braces, since they share one object with the calls.
// At least one call is needed, because std::array cannot deduce its type from none.
template <class... Calls>
std::string Script(std::string_view remoteValues, const Calls&... calls) {
    return fmt::format(R"({{{},"calls":[{}]}})", remoteValues, fmt::join(std::array{calls...}, ","));
}

// Each run uses one script twice, as the remote values for the reset and as the list of calls to
// replay. A counter follows the interstitials that the game is waiting for. Input that is no JSON
// object goes to the ad parser instead, which must turn it down.
class AdsPluginTarget final : public SdkRig {
public:
    AdsPluginTarget() {
        Reset({{"banner_logic_config", true}});
        BannerAds::InitBannerAds("banner", {}, {}, AdPosition::Bottom);
    }

    std::vector<std::string> Seeds() override {
        constexpr auto Floors =
            R"("ads_config_info":{"interstitial":[{"aid":"top","ecpm":50,"keywords":"k"}]})";
        constexpr auto Ad = R"({"adUnitId":"base","revenue":0.01,"isCached":true,"cacheTime":1})";
        constexpr auto Shown =
            R"({"adFormat":"INTER","revenue":1,"placement":"p","networkName":"n","waterfall":"w"})";
        constexpr auto Error = R"({"code":204,"message":"m","latencyMillis":1})";
        const std::string loaded = Call(Callback::InterstitialLoaded, Ad);
        const std::string show = Call("show", "null");
        return {
            Script(Floors, loaded, Call(Callback::InterstitialLoadFailed, R"("top")", Error)),
            Script(R"("loading_task_timeout":0)", loaded, show,
                   Call(Callback::InterstitialDisplayFailed, "{}", Error)),
            Script(R"("inter_config_with_lifecycle":[{"day":0,"config":{"logic":2,"size":1}}])", loaded, show,
                   Call(Callback::InterstitialDisplayed, "{}"), Call(Callback::InterstitialHidden, "{}")),
            Script(R"("interstitial_logic_config":3,"history_ad_cache_size":1)", loaded,
                   Call("resume", "null")),
            Script(R"("default_interstitial_cache_size":1)", Call(Callback::InterstitialRevenuePaid, Shown),
                   Call(Callback::InterstitialClicked, "{}")),
            Script(R"("fb_ads_to_purchase":true)", Call(Callback::BannerRevenuePaid, Shown),
                   Call(Callback::BannerLoaded, "1")),
        };
    }

    void Run(const std::string& input) override {
        const std::optional<Dictionary> script = services::ParseJsonObject(input);
        if (!script) {
            // Bytes that a script cannot carry.
            EXPECT_FALSE(DeserializeAdInfo(input));
            return;
        }
        const auto* calls = script->Get("calls").As<ValueList>();
        // The script is compared as JSON written anew, so inputs that differ in nothing but white
        // space count as the same one.
        if (!calls || !IsFirstSight(services::ToJson(*script))) return;

        Reset(*script);
        // Set after the reset, so that an end reported while the last run is cleared away cannot
        // count in this one.
        unanswered_ = 0;
        InterstitialStrategy& strategy = StartInterstitials();
        for (const Value& call : *calls) Make(call, strategy);
        // An ad that was seen to open, and whose close is lost, ends with the return to the game.
        if (unanswered_ > 0) ComeBack();
        // Above zero an ad never ended for the game, below zero one ended twice.
        EXPECT_EQ(unanswered_, 0);
        const std::vector<AdConfigInfo> floors = DeserializeTopAdConfig().interstitial;
        for (const std::string& unit : stubs.state.pluginLoads) ExpectKnownUnit(unit, floors);
    }

private:
    // "resume" and "show" are moves of the game. Every other name, known or not, is passed on as a
    // callback of the plug-in, with both arguments as text.
    void Make(const Value& call, InterstitialStrategy& strategy) {
        const std::string function = call.Member("function").Text();
        if (function == "resume") return ComeBack();
        if (function != "show") {
            ZoltamoMaxAdsImpl::HandleBackgroundCallback(function, call.Member("args").Text(),
                                                        call.Member("args1").Text());
        } else if (unanswered_ == 0 && strategy.ShowInterstitial("place", {}, [this] { --unanswered_; }, 0)) {
            // No ad is shown while another is unanswered. If the end is reported before
            // ShowInterstitial returns, the count goes to -1 and back to 0 here, so either order
            // balances.
            ++unanswered_;
            RunFrames();
        }
        RunFrames();
    }

    void ComeBack() {
        Ad::OnApplicationResume();
        // The end that replaces a lost close may come some time after the return. A wait too short
        // for it would leave the count at 1 and fail the run.
        Wait(6);
    }

    int unanswered_ = 0;
};

// The initialiser does the work: the target is registered while the program sets up its static
// objects.
const bool Registered = RegisterTarget<AdsPluginTarget>("ads_plugin");

}  // namespace
}  // namespace brightmere::testing
