/*
 * Prepares the SDK and the local services for ad tests, plays shows and closes, and turns the call
 * journal into short texts to compare. StartSdkWith writes the remote settings and then starts the
 * SDK; StartAds adds the initialisation of the ads. The show helpers also play time, so that a
 * card can be up when they return.
 */
#include "tests/sdk/ads/ads_test.h"

#include <fmt/format.h>

#include "engine/assets/asset_system.h"
#include "engine/ui/ui_components.h"
#include "framework/assets/resource_manager.h"
#include "sdk/core/zoltamo_settings.h"
#include "tests/support/await.h"

namespace brightmere::testing {

AdsTest::AdsTest() {
    RegisterUiComponents();
    AssetSystem::Initialize();
    Await(*this, ResourceManager::Instance().InitPackageAsync());
    sdk::ZoltamoSettings::Instance().AndroidInterstitialAdUnitId = "inter";
    sdk::ZoltamoSettings::Instance().AndroidRewardedAdUnitId = "video";
    sdk::ZoltamoSettings::Instance().AndroidTopAdsConfig.clear();
}

// Wraps the bare members in braces: the units `"inter": {}` become `{"ads": {"units": {"inter":
// {}}}}`. A scenario needs a comma before it, and an empty one must not leave a comma behind.
void AdsTest::StartSdkWith(std::string_view remote, std::string_view units, std::string_view scenario) {
    WriteServiceFile("remote_config.json", fmt::format("{{{}}}", remote));
    StartSdk(
        fmt::format(R"({{"ads": {{"units": {{{}}}}}{}{}}})", units, scenario.empty() ? "" : ",", scenario));
}

void AdsTest::StartAds(std::string_view remote, std::string_view units, std::string_view scenario) {
    StartSdkWith(remote, units, scenario);
    sdk::AdManager::Initialize(config);
    RunSeconds(1);
}

std::string AdsTest::WithFloors(std::string_view remote) {
    return fmt::format("{}{}{}", Floors, remote.empty() ? "" : ",", remote);
}

// Plays 0.6 seconds, just past the 0.5 passed to the show. A refusal returns without playing time,
// so a test can probe a cap without shifting it.
bool AdsTest::ShowInterstitial(const std::string& placement) {
    const bool isStarted = sdk::AdManager::ShowInterstitial(placement, {}, [this] { ++dismissals; }, 0.5f);
    if (isStarted) RunSeconds(0.6);
    return isStarted;
}

bool AdsTest::ShowRewarded() {
    const bool isStarted = sdk::AdManager::ShowRewardedAd(
        "ItemBroom", {{"Broom", 1}}, {}, [this](bool isEarned) { rewards.push_back(isEarned); });
    if (isStarted) RunFrames();
    return isStarted;
}

void AdsTest::CloseAdAfter(double seconds) {
    RunSeconds(seconds);
    // A failed ASSERT leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(engine->Cover());
    Tap(engine->Cover()->Find("Safe/Close")->ScreenCenter());
    RunSeconds(0.1);
}

std::string AdsTest::AdOnScreen() {
    const auto kind = services::FullScreenAdOnScreen();
    return std::string(kind ? ToString(*kind) : "");
}

// Keeps the journal's order. Without parameters each event gives an empty text, so the size still
// counts the events.
AdsTest::Texts AdsTest::Events(std::string_view name, const Texts& parameters) const {
    Texts found;
    for (const services::JournalEntry& entry : calls) {
        if (entry.service != "mainAnalytics" || entry.call != "LogEvent" ||
            entry.details.Get("name").Text() != name)
            continue;
        Texts values;
        for (const std::string& key : parameters)
            values.push_back(entry.details.Get("params").Member(key).Text());
        found.push_back(fmt::to_string(fmt::join(values, " ")));
    }
    return found;
}

AdsTest::Texts AdsTest::Requests(std::string_view format) const {
    Texts found;
    for (const std::string& request : Events("ad_request", {"ad_format", "request_config", "request_type"})) {
        // Cuts the format and the blank after it: "INTER C_ 1_0" becomes "C_ 1_0".
        if (request.starts_with(format)) found.push_back(request.substr(format.size() + 1));
    }
    return found;
}

// The last value set wins, and the text is empty if there was none.
std::string AdsTest::UserProperty(std::string_view name) const {
    std::string value;
    for (const services::JournalEntry& entry : calls) {
        if (entry.call == "SetUserProperty" && entry.details.Get("name").Text() == name)
            value = entry.details.Get("value").Text();
    }
    return value;
}

}  // namespace brightmere::testing
