// Remote configuration, as one JSON object whose values go to every part of the SDK that reads them. Whatever
// they are, only configured units are loaded, a video that is offered is answered once, and no conversion
// rule fires more often than it says.
#include "flow/sdk_glue/ad_controller.h"
#include "sdk/ads/strategy_choice.h"
#include "sdk/core/app_manager.h"
#include "sdk/core/record_reader.h"
#include "sdk/core/remote_keys.h"
#include "tests/fuzz/sdk_rig.h"

namespace brightmere::testing {
namespace {

using namespace sdk;

// The list serves twice: any one of these keys makes Run fire the rules, and FireRules adds up
// over all of them how often each event may be logged.
constexpr std::array RuleKeys{RemoteKeys::aeo_tcpa, RemoteKeys::aeo_troas, RemoteKeys::count_event_config,
                              RemoteKeys::session_event_config, RemoteKeys::impression_event_config};
constexpr double Revenue = 0.02;

class RemoteConfigTarget final : public SdkRig {
public:
    std::vector<std::string> Seeds() override {
        return {
            R"({"ads_tcpa_config":[{"event_name":"a","thresold_float":0.01,"is_single":true,"event_value":2}]})",
            R"({"ads_troas_config":[{"event_name":"a","ad_format":"INTER","value_rate":0.5,"af_event_name":"b",)"
            R"("pre_ecpm":[{"format":0,"ecpm":1,"threshold":0}]}]})",
            R"({"count_event_config":[{"id":"Level","event_name":"a","is_id":true,"thresold_int":2,)"
            R"("fb_map_event":"AddedToCart","event_reset_period":24,"event_reset_sent":true}]})",
            R"({"session_event_config":[{"event_name":"a","is_hide":true}],)"
            R"("impression_event_config":[{"event_name":"b","pre_events":[{"event_name":"a","send_threshold":1}],)"
            R"("time_begin":0,"time_end":2,"is_date":true}]})",
            R"({"active_event_config":{"accrue_days_threshold":7,"gg_accrue_event_name":["a"]},"daily_fullscreen_iap":1})",
            R"({"app_upgrade_config":{"androidVersionCode":2,"isForce":false},"app_distribution_config":[{"appName":"a"}]})",
            R"({"inter_ad_level":6,"banner_enable":"off","inter_ad_level_by_campaign":{"organic":3},)"
            R"("inter_block_config":[{"campaign":"organic","block_num":1}]})",
            R"({"ads_config_info":{"rewarded":[{"aid":"high","ecpm":50},{"aid":"low","ecpm":5}]},)"
            R"("rewarded_ad_cs_config":7,"rewarded_ad_request_step":1,"rewarded_ad_cache_min":2,"rewarded_ad_cache_max":4})",
            R"({"ads_config_info":{"rewarded":[{"aid":"high","ecpm":50}]},"rewarded_ad_cs_config":8,)"
            R"("ads_single_rewarded_test":false,"rewarded_ad_user_layer":[{"session_count":3,"cache_size":2}]})",
        };
    }

    // Takes an input through a round trip, then a reset, then the readers. Text that is not a JSON
    // object ends here without a failure, since the target is about the values and not the parser.
    void Run(const std::string& input) override {
        const std::optional<Dictionary> values = services::ParseJsonObject(input);
        if (!values) return;
        const std::string written = services::ToJson(*values);
        EXPECT_EQ(services::ParseJsonObject(written), values);
        // The key is the rewritten text and not the input, so two inputs that differ only in
        // spacing are run once.
        if (!IsFirstSight(written)) return;

        // Must come before the readers: it clears what the last input left behind and puts the new
        // values where the stub's GetValue finds them.
        Reset(*values);
        if (std::ranges::any_of(RuleKeys, std::bind_front(&Dictionary::Contains, &*values))) FireRules();
        if (values->Contains(RemoteKeys::top_ads_config)) ShowVideo();
        ReadTheRest();
    }

private:
    void FireRules() {
        // Every trigger runs twice within one reset, so a rule marked single gets a second chance
        // to fire and is caught if it takes it.
        for (int level = 1; level <= 2; ++level) {
            ConversionEvents::TriggerSessionEvent();
            ConversionEvents::TriggerImpressionEvent("INTER", Revenue, "USD");
            ConversionEvents::TriggerTcpaEvent(Revenue);
            ConversionEvents::TriggerTroasEvent("INTER", Revenue);
            EventManager::HandleLevelSuccessEvent(level);
        }
        // Stands for "no limit" in the sums below: two rounds of triggers are expected to stay
        // well under it.
        constexpr size_t Often = 100;
        std::map<std::string, size_t> allowed;
        for (const std::string_view key : RuleKeys) {
            const auto rules = RecordReader::TryParse<std::vector<EventConfig>>(
                stubs.state.remoteValues.Get(key).Text(), key);
            // Rules for one event name add up across keys. A single rule and a hidden one for "a"
            // allow 1 event; a repeating rule beside them raises that to 101. A list that cannot
            // be parsed adds nothing.
            for (const EventConfig& rule : rules.value_or(std::vector<EventConfig>()))
                allowed[rule.event_name] += rule.is_hide ? 0 : rule.is_single ? 1 : Often;
        }
        for (const auto& [name, parameters] : stubs.state.events)
            EXPECT_LE(stubs.state.events.count(name), allowed[name]) << name;
    }

    /// Every other load is filled.
    void ShowVideo() {
        constexpr int MostAnswers = 4;
        auto& state = stubs.state;
        RewardedAds& videos = StartRewardedAds();
        const std::vector<AdConfigInfo> floors = DeserializeTopAdConfig().rewarded;
        // An answer may lead the strategy to ask for another unit, so the number of answers is
        // capped. Answers 0 and 2 are fills, 1 and 3 are failures; the loop ends early when no
        // request is waiting.
        for (int answer = 0; answer < MostAnswers && !state.loads.empty(); ++answer) {
            const std::string unit = state.loads.front();
            // Taken off the queue before a handler is called, because the handler may add new
            // requests to it. The unit is a copy, so it outlives the entry.
            state.loads.pop_front();
            ExpectKnownUnit(unit, floors);
            if (answer % 2 == 0) {
                // The unit is marked ready before the handler runs, so a strategy that asks
                // IsReady from inside the callback gets the right answer.
                state.ready.insert(unit);
                state.rewardedHandlers.loaded({.adUnitId = unit, .revenue = Revenue});
            } else {
                state.rewardedHandlers.loadFailed(unit, {});
            }
        }
        int answers = 0;
        // The first request was filled, so there is a video to offer and the show must be
        // accepted.
        ASSERT_TRUE(videos.ShowRewardedVideo("place", {}, {}, [&](bool) { ++answers; }));
        // The video is closed with no word of a reward or a display. The caller must still get its
        // answer, and the wait gives a delayed one time to arrive, or a second one time to show
        // up.
        state.rewardedHandlers.hidden({.adUnitId = state.shown});
        Wait(1);
        EXPECT_EQ(answers, 1);
    }

    // The results are dropped. These calls only have to return, whatever the values are; an
    // exception or a crash is the failure.
    void ReadTheRest() const {
        AppManager::ShowAppUpgradeFlow();
        AppManager::GetDistributionAppInfos();
        AdController::IsInterAdAvailable();
        AdController::IsBannerAvailable();
        ConversionEvents::TriggerFullscreenIAPEvent(Revenue, "USD");
        // Their owners read these three once a run.
        ReadIfPresent<ActiveConfig>(RemoteKeys::active_event_config);
        ReadIfPresent<std::vector<AdBlock>>(RemoteKeys::inter_block_config);
        ReadIfPresent<std::vector<RewardedAdCacheLayer>>(RemoteKeys::rewarded_ad_user_layer);
    }

    template <class Record>
    void ReadIfPresent(std::string_view key) const {
        // A key that the input lacks is skipped, so the parser is tried only on text that the
        // input supplied.
        const Value& value = stubs.state.remoteValues.Get(key);
        if (!value.IsNull()) RecordReader::TryParse<Record>(value.Text(), key);
    }
};

// Adds the target to the list by name before the program's arguments are read.
const bool Registered = RegisterTarget<RemoteConfigTarget>("remote_config");

}  // namespace
}  // namespace brightmere::testing
