/*
 * Provides the device utilities on a desktop. The version code is worked out from the
 * application's version, the privacy dialog is answered by a scenario setting, and the TCF lookups
 * read the dictionary that the local consent platform keeps.
 */
#include "services/local/local_device.h"

#include <algorithm>
#include <sstream>

#include "engine/runtime/application.h"
#include "services/local/local_consent_platform.h"
#include "services/value_text.h"

namespace brightmere::services {

int LocalDevice::VersionCode() const {
    constexpr int Fields = 3;
    constexpr double FieldRange = 100;
    constexpr double LargestCode = 2'100'000'000;

    std::istringstream version(Application::Version());
    double code = 0;
    for (int i = 0; i < Fields; ++i) {
        std::string field;
        std::getline(version, field, '.');
        // For 1.2.3 the code goes 1, 102, 10203. A missing field counts as 0, so 1.2 gives 10200.
        code = code * FieldRange + ParseNumber<int>(field).value_or(0);
    }
    // Clamped while still a double, since converting one beyond the range of int is undefined.
    return static_cast<int>(std::clamp(NumberSetting("versionCode", code), 0.0, LargestCode));
}

void LocalDevice::openWebView(const std::string& url, bool isPrivacyPolicy) {
    Record("openWebView", {{"isPrivacyPolicy", isPrivacyPolicy}});
    Application::OpenUrl(url);
}

void LocalDevice::showPrivacyDialog(const std::string& appName, const std::string& /*termsUrl*/,
                                    const std::string& /*privacyUrl*/, DialogCallback& callback) {
    Record("showPrivacyDialog", {{"appName", appName}});
    const bool accepts = ChoiceSetting("privacyDialog", {"accept", "refuse"}) == "accept";
    // The callback is held by reference and must live until the notice is delivered.
    Notify([&callback, accepts] {
        callback.onEvent(accepts ? "OnPositiveButtonClicked" : "OnNegativeButtonClicked");
    });
}

std::string LocalDevice::Stored(const std::string& key) const {
    return Store().Kept(LocalConsentPlatform::TcfValuesName).Member(key).Text();
}

int LocalDevice::StoredInt(const std::string& key) const {
    return ParseNumber<int>(Stored(key)).value_or(0);
}

}  // namespace brightmere::services
