/*
 * Drives AnalyticsManager and its helpers and compares the exact JSON that each service receives,
 * key order included. Events and one-time properties sent before the start wait in Preferences and
 * are replayed when the manager initializes. After that, one SendEvent fans out to appLog,
 * secondAnalytics, mainAnalytics and socialNetwork, each with its own rules for nulls, enums and
 * shared parameters. What the start itself has to see, such as a config file, must be in place
 * before it.
 */
#include "sdk/analytics/analytics_manager.h"
#include "sdk/analytics/analytics_preference.h"
#include "sdk/analytics/app_log.h"
#include "sdk/analytics/facebook_platform.h"
#include "sdk/analytics/pre_start_cache.h"
#include "sdk/core/zolt_event_handler.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;

// Its number and its text differ, so the expected JSON tells which form was used: the pre-start
// cache holds 2, a live send gives "Magnet".
enum class Booster { Magnet = 2 };

std::string_view ToString(Booster /*booster*/) {
    return "Magnet";
}

using AnalyticsTest = SdkTest;

TEST_F(AnalyticsTest, EarlyCallsSurviveARestartAndAreReplayedOnceBeforeTheCompletion) {
    AnalyticsManager::SendEvent("early", {{"booster", Booster::Magnet}, {"share", 0.5f}});
    AnalyticsManager::UserPropertyOnce("group", 3);
    // Unlike the calls above, these two are not cached before the start. The text "lost" marks
    // them, so the search through all calls further down would find them.
    AnalyticsManager::SetUserId("lost");
    AnalyticsManager::EarnVirtualCurrency("lost", 1, "", "");
    RestartEngine();
    AnalyticsManager::SendEvent("early", 7);
    EXPECT_EQ(Preferences::GetString(AnalyticsManager::CACHED_EVENT_KEY),
              R"([{"eventName":"early","parameters":{"booster":2,"share":0.5}},)"
              R"({"eventName":"early","parameters":{"param":7}}])");
    EXPECT_EQ(Preferences::GetString(AnalyticsManager::CACHED_PROPERTY_KEY),
              R"([{"propertyName":"group","propertyValue":3}])");

    StartServices();
    size_t replayedAtCompletion = 0;
    // The completion counts what mainAnalytics has received by then, so 2 proves that the replay
    // came first. It writes to a local, so time has to run inside this test.
    AnalyticsManager::Initialize(
        [&] { replayedAtCompletion = EventParams("mainAnalytics", "early").size(); });
    RunSeconds(1);
    EXPECT_EQ(replayedAtCompletion, 2U);
    EXPECT_THAT(EventParams("mainAnalytics", "early"),
                ElementsAre(EndsWith(R"("booster":2,"share":0.5})"), EndsWith(R"("param":7})")));
    EXPECT_THAT(Calls("appLog", "profileSet"), Contains(R"({"params":{"group":3}})"));
    for (const auto& call : calls) EXPECT_THAT(ToJson(call.details), Not(HasSubstr("lost")));
    EXPECT_FALSE(Preferences::HasKey(AnalyticsManager::CACHED_EVENT_KEY));
    EXPECT_FALSE(Preferences::HasKey(AnalyticsManager::CACHED_PROPERTY_KEY));
}

TEST_F(AnalyticsTest, CacheKeepsItsNewestEntriesAndShrugsOffDamage) {
    PreStartCache cache("cache", "name", "value");
    // Text that does not parse, an object in place of a list, and a list of unusable entries. Each
    // time, only the entry appended afterwards comes back.
    for (const char* damaged : {"{", "{}", R"([1,{"name":5},null])"}) {
        Preferences::SetString("cache", damaged);
        cache.Append({"sound", 1});
        EXPECT_THAT(cache.TakeAll(), SizeIs(1)) << damaged;
    }
    // With a limit of 1000, the five oldest entries, 0 to 4, are pushed out and the front is 5. It
    // reads back as int64_t though an int went in.
    for (int i = 0; i < 1005; ++i) cache.Append({"event", i});
    const auto entries = cache.TakeAll();
    ASSERT_THAT(entries, SizeIs(1000));
    EXPECT_EQ(entries.front().value, Value(int64_t{5}));
}

TEST_F(AnalyticsTest, EachServiceGetsAnEventInItsOwnForm) {
    // Subscribed before the start, so that EnableAutoTrack gets level 9 as well. In the event
    // itself the caller's level 3 wins.
    ZoltEventHandler::OnPublicParamsEvent.Subscribe(
        [](Dictionary& shared) { shared.AddIfAbsent("level", 9); });
    StartSdk();
    Dictionary params{{"level", 3}, {"won", true}, {"by", Booster::Magnet}, {"none", nullptr}};
    AnalyticsManager::SendEvent("end", params);

    const std::string withShared =
        R"({"level":3,"won":true,"by":"Magnet","none":null,"network_state":2,"sdk_version":"2.3.4"})";
    EXPECT_THAT(EventParams("appLog", "end"), ElementsAre(withShared));
    EXPECT_THAT(EventParams("secondAnalytics", "end"), ElementsAre(withShared));
    // Here true becomes "True" and null becomes "", and the entries whose form changes come after
    // those that keep theirs.
    EXPECT_THAT(
        EventParams("mainAnalytics", "end"),
        ElementsAre(
            R"({"level":3,"network_state":2,"sdk_version":"2.3.4","won":"True","by":"Magnet","none":""})"));
    EXPECT_THAT(EventParams("socialNetwork", "end"),
                ElementsAre(R"({"level":3,"won":true,"by":"Magnet","none":""})"));
    // SendEvent changes the caller's dictionary: its enum and its null are now text, as
    // socialNetwork got them, but the shared parameters are not added to it.
    EXPECT_EQ(ToJson(params), R"({"level":3,"won":true,"by":"Magnet","none":""})");
    EXPECT_EQ(AnalyticsPreference::GetEventCount("end"), 1);
    EXPECT_THAT(Calls("secondAnalytics", "EnableAutoTrack"),
                ElementsAre(R"({"kinds":51,"params":{"level":9}})"));

    // A bare value travels under the key "param". When it is null, appLog keeps it and the other
    // two checked here drop it, whereas the null inside the dictionary above became "" for them.
    AnalyticsManager::SendEvent("null", Value());
    EXPECT_THAT(EventParams("appLog", "null"), ElementsAre(StartsWith(R"({"param":null,)")));
    EXPECT_THAT(EventParams("mainAnalytics", "null"), ElementsAre(Not(HasSubstr("param"))));
    EXPECT_THAT(EventParams("socialNetwork", "null"), ElementsAre("{}"));

    AnalyticsManager::SpendVirtualCurrency("gems", 4, "use", "tray");
    EXPECT_THAT(
        EventParams("secondAnalytics", "spend_virtual_currency"),
        ElementsAre(StartsWith(R"({"virtual_currency_name":"gems","value":4,"cart":"tray","type":"use")")));
    EXPECT_THAT(EventParams("socialNetwork", "spend_virtual_currency"), IsEmpty());
}

TEST_F(AnalyticsTest, ExcludedEventReachesTwoServicesWithoutTheKey) {
    StartSdk();
    // The key excludes the event by being present, even with the value false. The two services
    // left get the event without the shared parameters.
    Dictionary params{{AppLogExcludeKey, false}, {"a", 1}};
    AnalyticsManager::SendEvent("trafficsource", params);
    EXPECT_THAT(EventParams("appLog", "trafficsource"), IsEmpty());
    EXPECT_THAT(EventParams("secondAnalytics", "trafficsource"), IsEmpty());
    EXPECT_THAT(EventParams("mainAnalytics", "trafficsource"), ElementsAre(R"({"a":1})"));
    EXPECT_THAT(EventParams("socialNetwork", "trafficsource"), ElementsAre(R"({"a":1})"));
    EXPECT_FALSE(params.Contains(AppLogExcludeKey));
}

TEST_F(AnalyticsTest, FailureInOneAdapterOrInTheProviderSparesTheRest) {
    StartSdk();
    // Both subscriptions follow the start, so the start does not meet these failures. When the
    // provider throws, the event goes out with its own parameters alone.
    ZoltEventHandler::OnPublicParamsEvent.Subscribe(
        [](Dictionary&) { throw std::runtime_error("provider"); });
    local->context.journal.Recorded().Subscribe([](const services::JournalEntry& entry) {
        if (entry.service == "appLog") throw std::runtime_error("service");
    });
    AnalyticsManager::SendEvent("event", "a", 1);
    for (const char* service : {"secondAnalytics", "mainAnalytics", "socialNetwork"})
        EXPECT_THAT(EventParams(service, "event"), ElementsAre(R"({"a":1})")) << service;
}

TEST_F(AnalyticsTest, MainServiceGetsLongTextsWholeAndKnownPropertiesOnce) {
    StartSdk();
    calls.clear();
    AnalyticsManager::SendEvent("long", std::string(150, 'x'));
    EXPECT_EQ(CountLogged("Event params is 150, more than the limit 100"), 1);
    EXPECT_THAT(EventParams("mainAnalytics", "long"), ElementsAre(HasSubstr(std::string(150, 'x'))));

    AnalyticsManager::UserProperty("group", 1);
    // Known means name and value together: 1 was just set and is skipped, while 2 is a new value
    // and goes out.
    AnalyticsManager::UserPropertyOnce("group", 1);
    AnalyticsManager::UserPropertyOnce("group", 2);
    EXPECT_THAT(Calls("mainAnalytics", "SetUserProperty"),
                ElementsAre(R"({"name":"group","value":"1"})", R"({"name":"group","value":"2"})"));
    EXPECT_FALSE(AnalyticsPreference::HasSetUserProperty("group", 2));
}

TEST_F(AnalyticsTest, SocialNetworkSumsPositiveValues) {
    WriteServiceFile("remote_config.json", R"({"fb_ads_to_purchase":true})");
    BeginSdk();
    // These two come before the start has finished and are not sent later: the purchase list below
    // holds only the 0.5.
    AnalyticsManager::FB()->SendLevelComplete();
    AnalyticsManager::FB()->SendIAAAdEvent(1);
    RunSeconds(1);
    EXPECT_THAT(EventParams("socialNetwork", "fb_mobile_level_achieved"), IsEmpty());
    AnalyticsManager::FB()->SendIAAAdEvent(0.5f);
    EXPECT_THAT(Calls("socialNetwork", "LogPurchase"),
                ElementsAre(R"({"amount":0.5,"currency":"USD","params":{}})"));

    calls.clear();
    // A positive number moves from the parameters into valueToSum, zero stays an ordinary
    // parameter, and text keeps the event from socialNetwork altogether. An ad_impression is
    // renamed, loses its unit, and is not sent without a value.
    for (const Value& value : ValueList{0.25, 0, "much"}) AnalyticsManager::SendEvent("e", "value", value);
    AnalyticsManager::SendEvent("ad_impression", {{"value", 0.001}, {"unit", "u"}});
    AnalyticsManager::SendEvent("ad_impression");
    EXPECT_THAT(
        Calls("socialNetwork", "LogAppEvent"),
        ElementsAre(R"({"name":"e","params":{},"valueToSum":0.25})", R"({"name":"e","params":{"value":0}})",
                    R"({"name":"AdImpression","params":{"fb_currency":"USD"},"valueToSum":0.001})"));
    EXPECT_THAT(EventParams("mainAnalytics", "e"), SizeIs(3));
}

TEST_F(AnalyticsTest, ExperimentsComeFromTheFile) {
    EXPECT_EQ(AppLog::GetAbConfig<int64_t>("in", 5), 5);
    EXPECT_FALSE(AppLog::GetAllAbTestConfig());
    // The first two vids lie on either side of the limit for being in an experiment: 20099999 is
    // in, 20100000 is not. A vid may also be text, as in "123".
    WriteServiceFile("ab_config.json", R"({"in":{"val":12,"vid":20099999},"out":{"val":"TRUE","vid":20100000},
        "text":{"val":"","vid":"123"},"odd":7})");
    StartSdk();

    EXPECT_EQ(AppLog::GetAbConfig<int64_t>("in", 5), 12);
    EXPECT_EQ(AppLog::GetAbConfig<std::string>("out", "none"), "TRUE");
    EXPECT_TRUE(AppLog::GetAbConfig("out", false));
    // None of these yields a whole number: "TRUE", empty text, an entry that is no object and an
    // absent key all give the default 5.
    for (const char* key : {"out", "text", "odd", "missing"})
        EXPECT_EQ(AppLog::GetAbConfig<int64_t>(key, 5), 5) << key;
    EXPECT_TRUE(AppLog::IsInExperiment("in") && AppLog::IsInExperiment("text"));
    EXPECT_FALSE(AppLog::IsInExperiment("out") || AppLog::IsInExperiment("odd"));
    EXPECT_EQ(AppLog::GetVid("text"), 123);
    EXPECT_EQ(AppLog::GetVid("missing"), -10000000);
    EXPECT_EQ(CountLogged("vid is not a whole number"), 1);
}

class InstallVersionTest : public SdkTest, public WithParamInterface<bool> {};

// The subscription comes before the start so that the first delivery counts. With the version on
// record there is just one; without it, three more come within 61 seconds. Either way the version
// is on record at the end.
TEST_P(InstallVersionTest, ExperimentsArePulledAgainUntilItIsOnRecord) {
    const bool isOnRecord = GetParam();
    if (isOnRecord) AnalyticsPreference::SetUserProperty("zolt_first_open_version", options.version);
    int deliveries = 0;
    ZoltEventHandler::OnAppLogAbConfigEvent.Subscribe([&] { ++deliveries; });
    StartSdk();
    RunSeconds(61);
    EXPECT_EQ(deliveries, isOnRecord ? 1 : 4);
    EXPECT_TRUE(AnalyticsPreference::HasSetUserProperty("zolt_first_open_version", options.version));
}

INSTANTIATE_TEST_SUITE_P(NewAndOldInstall, InstallVersionTest, Bool());

}  // namespace
}  // namespace brightmere::testing
