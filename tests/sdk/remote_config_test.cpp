/*
 * Checks where remote values come from, how a fetch is retried and how a changed file reaches the
 * running game, along with the upgrade prompt and the app list built on those values. The fixture
 * records the outcome of fetches, and Push plays the part of the server by rewriting the service's
 * file and letting time pass. Subscribers that supply defaults have to be in place before the SDK
 * starts.
 */
#include "sdk/core/app_manager.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zoltamo_settings.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;

using Remote = FirebaseRemoteConfig;

class RemoteConfigTest : public SdkTest {
public:
    RemoteConfigTest() {
        ZoltEventHandler::OnRemoteConfigDataFetchedEvent.Subscribe(
            [this](bool succeeded) { results.push_back(succeeded); });
    }

    void Push(std::string_view json) {
        WriteServiceFile("remote_config.json", json);
        // Gives the running service time to notice the new file and pass on its values.
        RunSeconds(1.2);
    }

    std::vector<bool> results;
};

TEST_F(RemoteConfigTest, FileBeatsTheGamesDefaultsWhichBeatTheSdks) {
    ZoltamoSettings::Instance().AndroidTopAdsConfig = "top";
    // The assignment replaces whatever the dictionary held. The SDK's own defaults hold all the
    // same, as banner_logic_config shows below.
    ZoltEventHandler::OnDefaultRemoteConfigEvent.Subscribe(
        [](Dictionary& defaults) { defaults = {{"rewarded_ad_cs_config", 7}, {"inter_ad_cd", 180}}; });
    WriteServiceFile("remote_config.json",
                     R"({"inter_ad_cd":30,"banner_enable":"OFF","share":0.25,"word":"many"})");
    BeginSdk();
    // No frame has run yet, so neither the defaults nor the file are in effect.
    EXPECT_FALSE(Remote::GetBoolValue("banner_logic_config", false));
    EXPECT_EQ(Remote::TopAdConfig(), "");
    RunSeconds(1);

    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(Remote::GetBoolValue("banner_logic_config", false));
    EXPECT_EQ(Remote::TopAdConfig(), "top");
    EXPECT_EQ(Remote::RewardedAdCsConfig(), 7);
    // The file's 30 beats the game's 180.
    EXPECT_EQ(Remote::GetLongValue("inter_ad_cd", -1), 30);
    EXPECT_FALSE(Remote::IsBannerEnabled());
    EXPECT_EQ(Remote::GetDoubleValue("share", -1), 0.25);
    // 0.25 is not whole, "many" is not a number and the last key does not exist; all three give
    // the caller's fallback.
    for (const char* key : {"share", "word", "unknown"}) EXPECT_EQ(Remote::GetLongValue(key, -1), -1) << key;
    EXPECT_TRUE(Remote::GetBoolValue("word", true));
    // Unlike numbers, an unknown key read as a bool or a text ignores the fallback and gives false
    // or "".
    EXPECT_FALSE(Remote::GetBoolValue("unknown", true));
    EXPECT_EQ(Remote::GetStringValue("unknown", "default"), "");
}

TEST_F(RemoteConfigTest, FetchWaitsForTheNetworkAndGivesUpAfterThreeAttempts) {
    host.reachability = Reachability::NotReachable;
    StartSdk(R"({"remoteConfig":{"fail":true}})");
    RunSeconds(5);
    // The start completes without a network, while the fetch is held back and not even attempted.
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Calls("remoteConfig", "Fetch"), IsEmpty());

    host.reachability = Reachability::CarrierData;
    RunSeconds(5);
    EXPECT_THAT(Calls("remoteConfig", "Fetch"), SizeIs(3));
    // Three failed attempts are reported as one failure, and the value below still comes from the
    // defaults.
    EXPECT_THAT(results, ElementsAre(false));
    EXPECT_EQ(Remote::FullscreenIAP(), 8);
}

TEST_F(RemoteConfigTest, ChangeOfTheFileArrivesAsAnUpdate) {
    std::vector<std::vector<std::string>> updates;
    ZoltEventHandler::OnRemoteConfigUpdatedEvent.Subscribe(
        [&](const auto& keys) { updates.push_back(keys); });
    WriteServiceFile("remote_config.json", R"({"same":1,"changed":1,"removed":1})");
    StartSdk();
    Push(R"({"same":1,"changed":2})");
    // A file that does not parse is logged once, raises no update and leaves the earlier values in
    // place.
    Push("{half written");

    EXPECT_THAT(updates, ElementsAre(ElementsAre("changed", "removed")));
    EXPECT_EQ(Remote::GetLongValue("changed", 0), 2);
    EXPECT_EQ(CountLogged("Error occurred while listening: ConfigUpdateMessageInvalid"), 1);
}

TEST_F(RemoteConfigTest, UpgradePromptsOnceUnlessForced) {
    int prompts = 0;
    ZoltEventHandler::OnShowAppUpgradeFlowEvent.Subscribe([&] { ++prompts; });
    StartSdk(R"({"device":{"versionCode":10}})");
    // The device runs version 10, so 10 is no upgrade and 11 is. An isForce of the wrong type
    // voids the whole config. The order matters: the forced case precedes the plain one for the
    // same version and must not use up its single prompt.
    const std::pair<std::string, int> cases[] = {
        {R"("")", 0},
        {R"({"androidVersionCode":10})", 0},
        {R"({"androidVersionCode":11,"isForce":true})", 2},
        {R"({"androidVersionCode":11,"isForce":[]})", 0},
        {R"({"androidVersionCode":11})", 1},
    };
    for (const auto& [config, expected] : cases) {
        Push(R"({"app_upgrade_config":)" + config + "}");
        // Reset after the push, so that just the two calls below are counted.
        prompts = 0;
        AppManager::ShowAppUpgradeFlow();
        AppManager::ShowAppUpgradeFlow();
        EXPECT_EQ(prompts, expected) << config;
    }
    EXPECT_TRUE(Preferences::HasKey("zoltamo_version_11"));
}

TEST_F(RemoteConfigTest, DistributionListIsWholeOrEmpty) {
    StartSdk();
    EXPECT_THAT(AppManager::GetDistributionAppInfos(), IsEmpty());
    Push(R"({"app_distribution_config":[{"appName":"Other"}]})");
    EXPECT_THAT(AppManager::GetDistributionAppInfos(), ElementsAre(Field(&AppInfo::appName, "Other")));
    // One entry that is not an object empties the list, although the entry before it is valid and
    // the last push gave a usable list.
    Push(R"({"app_distribution_config":[{"appName":"Other"},3]})");
    EXPECT_THAT(AppManager::GetDistributionAppInfos(), IsEmpty());
}

}  // namespace
}  // namespace brightmere::testing
