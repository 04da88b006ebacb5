/*
 * Checks the start of the SDK as a whole: the order of its steps, what happens when services fail
 * or are absent, and what may reach the log. Initialize begins a chain that goes on over later
 * frames and ends by calling the completion action, which the tests count. The remaining tests
 * cover settings of the wrong type and the event hub's limit on subscribers. Services and their
 * files have to be prepared before the start, since the chain reads them on its way.
 */
#include <fmt/format.h>

#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_settings.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;

using StartUpTest = SdkTest;

TEST_F(StartUpTest, ChainRunsInOrderAndCompletesOnce) {
    bool areNotificationsReady = false;
    ZoltEventHandler::OnNotificationInitializedEvent.Subscribe([&] { areNotificationsReady = true; });
    BeginSdk();
    // Notifications are ready inside the call itself, whereas analytics waits for a later frame.
    EXPECT_TRUE(areNotificationsReady);
    EXPECT_FALSE(AnalyticsManager::IsInitialized());
    ZoltamoSdk::Initialize(true, [] { ADD_FAILURE() << "a second start completed"; });
    RunSeconds(1);

    EXPECT_EQ(completions, 1);
    // Keeps just the lines that end a step, trailing space included, so that the comparison shows
    // the order of the chain.
    std::erase_if(log, [](const std::string& line) { return !line.ends_with(" Init Complete "); });
    EXPECT_THAT(log, ElementsAre("[ZALog] [ZoltamoSdk] Analytics Init Complete ",
                                 "[ZALog] [ZoltamoSdk] RemoteConfig Init Complete ",
                                 "[ZALog] [ZoltamoSdk] AppsFlyer Init Complete ",
                                 "[ZALog] [ZoltamoSdk] Privacy UMP and ATT Init Complete "));
}

TEST_F(StartUpTest, MediationsConsentFlowReplacesOursAndReleaseModeIsQuiet) {
    StartServices();
    // Verbose logging is on beforehand, so the empty log at the end shows that a start in release
    // mode turns it off.
    ZoltLogger::SetVerboseLogging(true);
    ZoltamoSdk::Initialize(false, true, [&] { ++completions; });
    RunFrames();
    EXPECT_EQ(completions, 1);
    RunSeconds(1);
    EXPECT_THAT(Calls("consent", "RequestInfoUpdate"), IsEmpty());
    EXPECT_THAT(Calls("secondAnalytics", "Init"), ElementsAre(R"({"debug":false})"));

    Preferences::SetInt(ZoltLogger::KeyVerboseLoggingEnabled, 2);
    ZoltLogger::LogError("only 1 means on");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(StartUpTest, ConversionRulesAreToldOfTheDayTheFetchLevelsAndExperiments) {
    // Written before the start, because the rule must have been fetched by the time the level is
    // completed. With a threshold of 1, the first completed level already sends first_win.
    WriteServiceFile("remote_config.json",
                     R"({"count_event_config":[{"id":"Level","event_name":"first_win","thresold_int":1}]})");
    StartSdk();
    AnalyticsManager::LevelComplete(1);
    AnalyticsManager::SetABUserProperty("ab_tray", "group", "tray", "1");
    for (const char* event : {"gg_active_days_1", "gg_consecutive_active_days_1", "first_win", "ab_tray"}) {
        EXPECT_THAT(EventParams("mainAnalytics", event), SizeIs(1)) << event;
    }
}

class BrokenServicesTest : public SdkTest, public WithParamInterface<const char*> {};

TEST_P(BrokenServicesTest, ChainWaitsWhileCallsGoOnWorking) {
    // A null parameter skips StartServices, so the chain runs with no services installed at all.
    if (const char* trouble = GetParam()) {
        std::string scenario = "{";
        for (const char* service : {"mainAnalytics", "remoteConfig", "appLog", "socialNetwork", "attribution",
                                    "consent", "pushMessaging", "notifications"}) {
            scenario += fmt::format(R"("{}":{{"{}":true}},)", service, trouble);
        }
        // Overwrites the comma after the last service, which turns the text into valid JSON such
        // as {"consent":{"fail":true}}.
        scenario.back() = '}';
        StartServices(scenario);
    }
    ZoltamoSdk::Initialize(true, [&] { ++completions; });
    // Long enough for several retries, so the chain is shown to be waiting and not just slow.
    RunSeconds(70);
    AnalyticsManager::SendEvent("kept");

    EXPECT_EQ(completions, 0);
    // With analytics not ready, the event is kept in the preferences. The getters below answer
    // with defaults in the same way.
    EXPECT_THAT(Preferences::GetString(AnalyticsManager::CACHED_EVENT_KEY), HasSubstr("kept"));
    EXPECT_TRUE(FirebaseRemoteConfig::IsBannerEnabled());
    EXPECT_EQ(AttributionManager::GetCampaign(), "organic");
}

INSTANTIATE_TEST_SUITE_P(FailingSilentOrMissing, BrokenServicesTest, Values("fail", "silent", nullptr));

TEST_F(StartUpTest, NoKeyOrTokenReachesTheLogOrTheJournal) {
    ZoltamoSettings::Instance().AndroidAppsFlyerDevKey = "secret-key";
    StartSdk(R"({"pushMessaging":{"token":"secret-token"}})");
    // Proves that the token did travel through the SDK; otherwise finding no trace of it would
    // mean nothing.
    EXPECT_THAT(Calls("attribution", "UpdateUninstallToken"), SizeIs(1));
    for (const auto& call : calls) EXPECT_THAT(ToJson(call.details), Not(HasSubstr("secret")));
    EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(StartUpTest, SettingsOfTheWrongTypeAreLeftEmpty) {
    EXPECT_FALSE(ZoltamoSettings::Parse("[]"));
    // The number is not converted to text. Its setting stays empty and is logged, while the valid
    // one beside it is kept.
    const auto settings = ZoltamoSettings::Parse(R"({"IOSStoreURL":"url","IOSInterstitialAdUnitId":5})");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->ToString(), "Zoltamo Settings: IOSStoreURL: url, IOSInterstitialAdUnitId: , ");
    EXPECT_EQ(CountLogged("IOSInterstitialAdUnitId is not a text"), 1);
}

TEST_F(StartUpTest, HubRefusesEventsWithTooManySubscribers) {
    StartSdk();
    int raised = 0;
    SubscriptionId last{};
    // With 16 subscribers nobody is called, not even the first 15. Removing the last one brings
    // the event back within its limit, and the remaining 15 are all called.
    for (int i = 0; i < 16; ++i)
        last = ZoltEventHandler::OnShowAppUpgradeFlowEvent.Subscribe([&] { ++raised; });
    ZoltEventHandler::ShowAppUpgradeFlowEvent();
    EXPECT_EQ(raised, 0);
    ZoltEventHandler::OnShowAppUpgradeFlowEvent.Unsubscribe(last);
    ZoltEventHandler::ShowAppUpgradeFlowEvent();
    EXPECT_EQ(raised, 15);

    // The limit differs by event: for the shared parameters two subscribers are already too many,
    // and neither gets to write to the dictionary.
    for (int i = 0; i < 2; ++i)
        ZoltEventHandler::OnPublicParamsEvent.Subscribe([](Dictionary& shared) { shared.Set("a", 1); });
    Dictionary shared;
    ZoltEventHandler::GetPublicParams(shared);
    EXPECT_TRUE(shared.empty());
    EXPECT_EQ(CountLogged("has over 1 subscribers"), 2);
    EXPECT_THAT(Calls("crashReporting", "LogException"),
                ElementsAre(HasSubstr("(OnShowAppUpgradeFlowEvent)"), HasSubstr("(OnPublicParamsEvent)")));
}

}  // namespace
}  // namespace brightmere::testing
