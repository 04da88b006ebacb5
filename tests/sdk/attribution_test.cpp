/*
 * Checks when attribution starts, what settles the stored campaign, and what is passed on to the
 * attribution service. A campaign can come from conversion data or from a deep link; both raise
 * OnAttributionEvent, which the fixture gathers in sources as campaign/adset/ad. The JSON given to
 * StartSdk sets how the services behave, for instance that one stays silent.
 */
#include "sdk/analytics/attribution_manager.h"
#include "sdk/analytics/zolt_app_log_callback_proxy.h"
#include "sdk/analytics/zoltamo_apps_flyer_obj.h"
#include "sdk/core/firebase_message.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zoltamo_settings.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;

class AttributionTest : public SdkTest {
public:
    AttributionTest() {
        // Subscribed before a test starts the SDK, so sources raised during the start are caught
        // too. The map must hold all three keys, as at throws without them; an absent part comes
        // as the text "null".
        ZoltEventHandler::OnAttributionEvent.Subscribe([this](const TextMap& source) {
            sources.push_back(source.at("campaign") + "/" + source.at("adset") + "/" + source.at("ad"));
        });
    }

    std::vector<std::string> sources;
};

TEST_F(AttributionTest, WaitsForARealDeviceIdButNotForConsent) {
    StartSdk(R"({"appLog":{"silent":true},"consent":{"silent":true}})");
    ZoltAppLogCallbackProxy proxy;
    // None of these three calls gives a usable id: "0", an empty one, and an answer whose two ids
    // are equal. The change from 5 to 6 does, and the id loaded after it causes no second Start.
    proxy.onIdLoaded("0", "", "");
    proxy.onIdLoaded("", "", "");
    proxy.onRemoteIdGet(true, "5", "5", "", "", "", "");
    RunFrames(2);
    EXPECT_FALSE(AttributionManager::IsInitialized());
    EXPECT_EQ(AttributionManager::GetAppsFlyerId(), "");

    proxy.onRemoteIdGet(true, "5", "6", "", "", "", "");
    proxy.onIdLoaded("6", "", "");
    RunFrames(2);
    EXPECT_THAT(Calls("attribution", "Start"), SizeIs(1));
    EXPECT_THAT(
        Calls("attribution", "SetAdditionalData"),
        ElementsAre(R"({"params":{"ta_distinct_id":")" + local->secondAnalytics.DistinctId() + R"("}})"));
    EXPECT_THAT(Calls("mainAnalytics", "SetUserProperty"),
                Contains(HasSubstr(AttributionManager::GetAppsFlyerId())));

    // The token came while attribution was waiting.
    EXPECT_THAT(Calls("attribution", "UpdateUninstallToken"), SizeIs(1));
    // Once attribution has started, a new token is not passed on.
    FirebaseMessage::OnTokenReceived("another");
    EXPECT_THAT(Calls("attribution", "UpdateUninstallToken"), SizeIs(1));
}

TEST_F(AttributionTest, NeedsItsKeyAndNoServiceThatIsNotConfigured) {
    // The assignment resets the shared settings and yields that same object, so the key set below
    // reaches the SDK. With appLog not configured, attribution does not wait for a device id from
    // it.
    ZoltamoSettings& settings = ZoltamoSettings::Instance() = {};
    AttributionManager::Initialize();
    EXPECT_EQ(ZoltEventHandler::OnTrackEvent.Count(), 0U);

    settings.AndroidAppsFlyerDevKey = "key";
    BeginSdk();
    EXPECT_TRUE(AttributionManager::IsInitialized());
    for (const auto& call : calls) EXPECT_THAT(call.service, Not(AnyOf("appLog", "secondAnalytics")));
}

TEST_F(AttributionTest, FirstSoundAnswerSettlesTheCampaign) {
    // Text that does not parse does not count as the first answer. Of the later ones, "later"
    // reaches the subscribers but leaves the campaign alone and logs no second event, and the one
    // that is no first launch is ignored.
    ZoltamoAppsFlyerObj::onConversionDataSuccess("<html>");
    StartSdk(R"({"attribution":{"campaign":"spring","adgroup_id":"g1"}})");
    ZoltamoAppsFlyerObj::onConversionDataSuccess(R"({"is_first_launch":true,"campaign":"later"})");
    ZoltamoAppsFlyerObj::onConversionDataSuccess(R"({"is_first_launch":false})");

    EXPECT_EQ(AttributionManager::GetCampaign(), "spring");
    EXPECT_THAT(EventParams("mainAnalytics", "af_attribution"),
                ElementsAre(R"({"campaign":"spring","adset":"null","ad":"g1"})"));
    EXPECT_THAT(sources, ElementsAre("spring/null/g1", "later/null/null"));
}

TEST_F(AttributionTest, HubEventsReachTheService) {
    StartSdk();
    EXPECT_EQ(Preferences::GetString(AttributionManager::CampaignKey), "organic");
    // The amount must arrive as plain decimal text, not as 2e-05.
    ZoltEventHandler::TrackRevenueEvent("paid", "USD", 0.00002);
    ZoltEventHandler::AdTrackEvent("unit", "INTER", 0.5, "net", "win");
    EXPECT_THAT(EventParams("attribution", "paid"),
                ElementsAre(R"({"af_currency":"USD","af_revenue":"0.00002"})"));
    EXPECT_THAT(Calls("attribution", "LogAdRevenue"),
                ElementsAre(EndsWith(R"("revenue":0.5,"params":{"ad_type":"INTER","ad_unit":"unit",)"
                                     R"("country":"US","placement":"win"}})")));
}

TEST_F(AttributionTest, HexTextBecomesBytes) {
    // The pairs 0a and Ff give 10 and 255, and the odd last digit is dropped. A bad digit empties
    // the whole result, even after a good pair.
    EXPECT_THAT(AttributionManager::ConvertHexStringToByteArray("0aFf7"), ElementsAre(10, 255));
    EXPECT_THAT(AttributionManager::ConvertHexStringToByteArray("0a1x"), IsEmpty());
}

struct LinkCase {
    std::string link;
    /// Null for a link that is ignored.
    const char* source;
    // What GetCampaign answers afterwards; for an ignored link, the value stored before the start.
    const char* campaign;
    size_t reportedExceptions = 0;
};

class DeepLinkTest : public AttributionTest, public WithParamInterface<LinkCase> {};

TEST_P(DeepLinkTest, NamesTheCampaign) {
    const auto& [link, source, campaign, reportedExceptions] = GetParam();
    // With the attribution service silent, only the link can replace this stored campaign.
    Preferences::SetString(AttributionManager::CampaignKey, "attributed");
    StartSdk(R"({"attribution":{"silent":true},"socialNetwork":{"deepLink":")" + link + R"("}})");

    // For a null source the count is 0, so the null pointer is never compared as text.
    EXPECT_THAT(sources, ElementsAreArray(&source, source ? 1 : 0));
    EXPECT_THAT(EventParams("mainAnalytics", "trafficsource"), SizeIs(sources.size()));
    EXPECT_EQ(Preferences::GetString(AttributionManager::DeepLinkKey), source ? link : "");
    EXPECT_EQ(AttributionManager::GetCampaign(), campaign);
    EXPECT_THAT(Calls("crashReporting", "LogException"), SizeIs(reportedExceptions));
}

// A pair splits at its first =, so ad=a=b gives a=b; + and %C3%A9 are decoded and #top is cut. A
// link without a campaign stores organic. The broken escape in 100% keeps the text as it stands,
// reports one exception and loses the ad after it. Scheme and authority must match exactly, case
// included.
INSTANTIATE_TEST_SUITE_P(Links, DeepLinkTest,
                         Values(LinkCase{"analysis://authority?campaign=c1&adset=a1", "c1/a1/null", "c1"},
                                LinkCase{"analysis://authority/x?ad=a=b&campaign=new+y%C3%A9ar#top",
                                         "new yéar/null/a=b", "new yéar"},
                                LinkCase{"analysis://authority?adset=a1", "null/a1/null", "organic"},
                                LinkCase{"analysis://authority?campaign=100%&ad=a=b", "100%/null/null",
                                         "100%", 1},
                                LinkCase{"Analysis://authority?campaign=c1", nullptr, "attributed"},
                                LinkCase{"analysis://Authority?campaign=c1", nullptr, "attributed"},
                                LinkCase{"analysis://authority@elsewhere?campaign=c1", nullptr, "attributed"},
                                LinkCase{"campaign=c1", nullptr, "attributed"}));

TEST_F(AttributionTest, PushMessagesAndTopicsAreLogged) {
    StartSdk(R"({"pushMessaging":{"fail":2,"message":{"from":"maker","to":"me","data":{"gift":3}}}})");
    EXPECT_EQ(CountLogged("from: maker to: me") + CountLogged("[FirebaseMessage] gift: 3"), 2);
    FirebaseMessage::SubscribeTopic("fails");
    FirebaseMessage::SubscribeTopic("news");
    RunFrames();
    EXPECT_EQ(CountLogged("fails successfully"), 0);
    EXPECT_EQ(CountLogged("news successfully"), 1);

    Preferences::SetString(FirebaseMessage::SubscribedTopicsKey, R"(["a","b"])");
    EXPECT_THAT(FirebaseMessage::GetSubscribedTopics(), ElementsAre("a", "b"));
    // One entry that is not text voids the whole list, "a" included.
    Preferences::SetString(FirebaseMessage::SubscribedTopicsKey, R"(["a",{}])");
    EXPECT_THAT(FirebaseMessage::GetSubscribedTopics(), IsEmpty());
}

}  // namespace
}  // namespace brightmere::testing
