// What the SDK needs of the operating system beyond what the engine offers.
#pragma once

#include <string>

namespace brightmere::services {

/// The maker's utilities. On a phone they are a Java class, whose method names are kept here.
class ZoltUtils {
public:
    class DialogCallback {
    public:
        virtual ~DialogCallback() = default;

        virtual void onEvent(const std::string& functionName) = 0;
        virtual void onEvent(const std::string& functionName, const std::string& argument) = 0;
    };

    virtual ~ZoltUtils() = default;

    virtual void openWebView(const std::string& url, bool isPrivacyPolicy) = 0;
    /// `callback` must outlive the service.
    virtual void showPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                                   const std::string& privacyUrl, DialogCallback& callback) = 0;

    /// The stored TCF values; a missing one is empty text or 0.
    virtual std::string getTCFConsentString() const = 0;
    virtual int getGDPRApplies() const = 0;
    virtual std::string getVendorConsents() const = 0;
    virtual int getCmpSdkID() const = 0;
    virtual int getCmpSdkVersion() const = 0;
    virtual int getPolicyVersion() const = 0;
    virtual int getPurposeOneTreatment() const = 0;
    virtual int getUseNonStandardTexts() const = 0;
    virtual std::string getPublisherCC() const = 0;
    virtual std::string getVendorLegitimateInterests() const = 0;
    virtual std::string getPurposeConsents() const = 0;
    virtual std::string getPurposeLegitimateInterests() const = 0;
    virtual std::string getSpecialFeaturesOptIns() const = 0;
    virtual std::string getPublisherRestrictions(int purposeId) const = 0;
    virtual std::string getPublisherConsent() const = 0;
    virtual std::string getPublisherLegitimateInterests() const = 0;
    virtual std::string getPublisherCustomPurposesConsents() const = 0;
    virtual std::string getPublisherCustomPurposesLegitimateInterests() const = 0;
};

class Device {
public:
    virtual ~Device() = default;

    /// Of the installed package.
    virtual int VersionCode() const = 0;
    /// From the system's own preferences for the application, where the consent platform writes.
    virtual std::string DefaultPreference(const std::string& key) const = 0;
};

}  // namespace brightmere::services
