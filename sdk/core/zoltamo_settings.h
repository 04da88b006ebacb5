// The identifiers and addresses that belong to a build, read from BuiltIn/ZoltamoSettings.json. An empty
// identifier means that its service is not configured.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

struct ZoltamoSettings {
    using OnChangeCallback = Action;

    static constexpr std::string_view ZoltamoSettingsAssetName = "ZoltamoSettings";
    /// Below the resource directory.
    static constexpr std::string_view ZoltamoSettingsPath = "BuiltIn";
    static constexpr std::string_view ZoltamoSettingsAssetExtension = ".json";

    /// Empty settings stand in, for the rest of the run, when the file is missing or damaged.
    static ZoltamoSettings& Instance();
    static ZoltamoSettings* NullableInstance();
    /// Absent unless `json` is an object. A member that is not a text is logged and left empty.
    static std::optional<ZoltamoSettings> Parse(std::string_view json);
    /// The URL of a page setting, which is either a URL or a path among the built-in resources.
    static std::string PageUrl(std::string_view address);

    static SubscriptionId RegisterChangeEventCallback(OnChangeCallback callback);
    static void UnregisterChangeEventCallback(SubscriptionId callback);
    static void SettingsChanged();

    const std::string& AppsFlyerDevKey() const { return AndroidAppsFlyerDevKey; }
    const std::string& TopAdsConfig() const { return AndroidTopAdsConfig; }
    const std::string& ThinkingAppID() const { return AndroidThinkingAppID; }
    const std::string& AppLogAppID() const { return AndroidAppLogAppId; }
    std::string ToString() const;

    std::string IOSInterstitialAdUnitId;
    std::string IOSRewardedAdUnitId;
    std::string IOSBannerAdUnitId;
    std::string IOSAppOpenAdUnitId;
    std::string IOSAmazonAppId;
    std::string IOSAmazonBannerId;
    std::string IOSTopAdsConfig;
    std::string AndroidInterstitialAdUnitId;
    std::string AndroidRewardedAdUnitId;
    std::string AndroidBannerAdUnitId;
    std::string AndroidAppOpenAdUnitId;
    std::string AndroidAmazonAppId;
    std::string AndroidAmazonBannerId;
    std::string AndroidTopAdsConfig;
    std::string AndroidStoreURL;
    std::string IOSStoreURL;
    std::string AndroidAppsFlyerDevKey;
    std::string IOSAppsFlyerDevKey;
    std::string IOSAppId;
    std::string IOSAppLogAppId;
    std::string AndroidAppLogAppId;
    std::string AndroidThinkingAppID;
    std::string iOSThinkingAppID;

    /// Where the second analytics service collects its events.
    std::string AnalyticsServerUrl;
    std::string FeedbackEmail;
    std::string PrivacyPolicyUrl;
    std::string TermsOfServiceUrl;
    /// Ends just before the application identifier, as in "...?id=".
    std::string StorePageUrl;
};

}  // namespace brightmere::sdk
