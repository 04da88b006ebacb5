/*
 * Loads the settings from a JSON file among the built-in resources on first use and shares one
 * instance with all callers. Parse fills the members through a table of names and member pointers.
 * Change callbacks are kept apart from the instance and run only when SettingsChanged is called;
 * writing to a member does not notify anyone.
 */
#include "sdk/core/zoltamo_settings.h"

#include <fmt/format.h>

#include "engine/assets/built_in_resources.h"
#include "engine/base/log.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/url.h"
#include "services/value_text.h"

namespace brightmere::sdk {

namespace {

struct Field {
    std::string_view name;
    std::string ZoltamoSettings::* member;
};

// Uses one word for both the JSON name and the member, so the two cannot drift apart. Renaming a
// member therefore renames the key that is expected in the file.
#define FIELD(name)                   \
    Field {                           \
        #name, &ZoltamoSettings::name \
    }
// Parse reads just what is listed here; a member left out keeps its default whatever the file
// says.
constexpr Field Fields[] = {
    FIELD(IOSInterstitialAdUnitId),
    FIELD(IOSRewardedAdUnitId),
    FIELD(IOSBannerAdUnitId),
    FIELD(IOSAppOpenAdUnitId),
    FIELD(IOSAmazonAppId),
    FIELD(IOSAmazonBannerId),
    FIELD(IOSTopAdsConfig),
    FIELD(AndroidInterstitialAdUnitId),
    FIELD(AndroidRewardedAdUnitId),
    FIELD(AndroidBannerAdUnitId),
    FIELD(AndroidAppOpenAdUnitId),
    FIELD(AndroidAmazonAppId),
    FIELD(AndroidAmazonBannerId),
    FIELD(AndroidTopAdsConfig),
    FIELD(AndroidStoreURL),
    FIELD(IOSStoreURL),
    FIELD(AndroidAppsFlyerDevKey),
    FIELD(IOSAppsFlyerDevKey),
    FIELD(IOSAppId),
    FIELD(IOSAppLogAppId),
    FIELD(AndroidAppLogAppId),
    FIELD(AndroidThinkingAppID),
    FIELD(iOSThinkingAppID),
    FIELD(AnalyticsServerUrl),
    FIELD(FeedbackEmail),
    FIELD(PrivacyPolicyUrl),
    FIELD(TermsOfServiceUrl),
    FIELD(StorePageUrl),
};
#undef FIELD

std::optional<ZoltamoSettings> instance;
Signal<> onChangeCallbacks;

std::string FileName() {
    return fmt::format("{}{}", ZoltamoSettings::ZoltamoSettingsAssetName,
                       ZoltamoSettings::ZoltamoSettingsAssetExtension);
}

}  // namespace

ZoltamoSettings& ZoltamoSettings::Instance() {
    // Without a usable file this creates default settings, and from then on NullableInstance
    // returns those and no longer looks for the file.
    return NullableInstance() ? *instance : instance.emplace();
}

ZoltamoSettings* ZoltamoSettings::NullableInstance() {
    if (!instance) {
        // A missing or unreadable file leaves `instance` empty, so the next call tries again.
        if (const auto json = BuiltInResources::Current().ReadFile(FileName())) instance = Parse(*json);
    }
    return instance ? &*instance : nullptr;
}

std::optional<ZoltamoSettings> ZoltamoSettings::Parse(std::string_view json) {
    const auto object = services::ParseJsonObject(json);
    if (!object) {
        Console::LogWarning(FileName() + " does not hold a JSON object");
        return std::nullopt;
    }
    ZoltamoSettings settings;
    for (const auto& [name, member] : Fields) {
        const Value& value = object->Get(name);
        if (const auto* text = value.As<std::string>()) {
            // The pointer to member picks the field of `settings` that belongs to this name.
            settings.*member = *text;
        } else if (!value.IsNull()) {
            Console::LogWarning(fmt::format("{}: {} is not a text", FileName(), name));
        }
    }
    return settings;
}

std::string ZoltamoSettings::PageUrl(std::string_view address) {
    // Query and fragment are cut off for the lookup, since no file name includes them:
    // "privacy.html?lang=en#top" is looked up as "privacy.html".
    const std::string_view path = address.substr(0, address.find_first_of("?#"));
    const auto file = BuiltInResources::Current().FindFile(path);
    // An address that matches no built-in file, as a web address would, is returned unchanged.
    if (!file) return std::string(address);
    // Only the path is escaped. The rest, "?lang=en#top" in the example, is added as it was,
    // because escaping would turn its "?" and "#" into part of the file name.
    return FileUrl(std::filesystem::absolute(*file).string()).append(address.substr(path.size()));
}

SubscriptionId ZoltamoSettings::RegisterChangeEventCallback(OnChangeCallback callback) {
    // An empty callback is kept out of the signal, and its caller gets None in place of a
    // subscription.
    return callback ? onChangeCallbacks.Subscribe(std::move(callback)) : SubscriptionId::None;
}

void ZoltamoSettings::UnregisterChangeEventCallback(SubscriptionId callback) {
    onChangeCallbacks.Unsubscribe(callback);
}

void ZoltamoSettings::SettingsChanged() {
    onChangeCallbacks.Raise();
}

std::string ZoltamoSettings::ToString() const {
    return fmt::format("Zoltamo Settings: IOSStoreURL: {}, IOSInterstitialAdUnitId: {}, ", IOSStoreURL,
                       IOSInterstitialAdUnitId);
}

namespace testing {

void ResetZoltamoSettings() {
    // Ends the life of the shared object, so references and pointers taken from it earlier must
    // not be used again. The next access reads the file anew.
    instance.reset();
    onChangeCallbacks.Clear();
}

}  // namespace testing

}  // namespace brightmere::sdk
