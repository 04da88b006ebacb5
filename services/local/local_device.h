// The device's utilities on a desktop: pages open in the browser, and the TCF values are those that the local
// consent platform has kept.
#pragma once

#include "services/device.h"
#include "services/local/local_service.h"

namespace brightmere::services {

// One object serves both Device and ZoltUtils. The TCF getters all go through Stored or StoredInt,
// so they see the consent platform's values as they are at the moment of the call, and there is no
// copy to refresh after a new answer or a reset.
class LocalDevice final : public Device, public ZoltUtils, LocalService {
public:
    explicit LocalDevice(LocalContext& context) : LocalService(context, "device") {}

    /// 10203 for version 1.2.3, unless the scenario says otherwise.
    int VersionCode() const override;
    // Looks only among the TCF values; a preference of another kind is not searched for elsewhere.
    std::string DefaultPreference(const std::string& key) const override { return Stored(key); }

    void openWebView(const std::string& url, bool isPrivacyPolicy) override;
    void showPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                           const std::string& privacyUrl, DialogCallback& callback) override;

    // The local form writes just five names: gdprApplies, PolicyVersion, PublisherCC,
    // PurposeConsents and PublisherConsent, each with the IABTCF_ prefix. This getter, like the
    // others for further names, asks for a member that the form does not set.
    std::string getTCFConsentString() const override { return Stored("IABTCF_TCString"); }
    // Gives 0 both outside the GDPR and before the form is answered, so it cannot tell the two
    // apart.
    int getGDPRApplies() const override { return StoredInt("IABTCF_gdprApplies"); }
    std::string getVendorConsents() const override { return Stored("IABTCF_VendorConsents"); }
    int getCmpSdkID() const override { return StoredInt("IABTCF_CmpSdkID"); }
    int getCmpSdkVersion() const override { return StoredInt("IABTCF_CmpSdkVersion"); }
    int getPolicyVersion() const override { return StoredInt("IABTCF_PolicyVersion"); }
    int getPurposeOneTreatment() const override { return StoredInt("IABTCF_PurposeOneTreatment"); }
    int getUseNonStandardTexts() const override { return StoredInt("IABTCF_UseNonStandardTexts"); }
    std::string getPublisherCC() const override { return Stored("IABTCF_PublisherCC"); }
    std::string getVendorLegitimateInterests() const override {
        return Stored("IABTCF_VendorLegitimateInterests");
    }
    std::string getPurposeConsents() const override { return Stored("IABTCF_PurposeConsents"); }
    std::string getPurposeLegitimateInterests() const override {
        return Stored("IABTCF_PurposeLegitimateInterests");
    }
    std::string getSpecialFeaturesOptIns() const override { return Stored("IABTCF_SpecialFeaturesOptIns"); }
    // Each purpose has a name of its own: 2 reads "IABTCF_PublisherRestrictions2".
    std::string getPublisherRestrictions(int purposeId) const override {
        return Stored("IABTCF_PublisherRestrictions" + std::to_string(purposeId));
    }
    std::string getPublisherConsent() const override { return Stored("IABTCF_PublisherConsent"); }
    std::string getPublisherLegitimateInterests() const override {
        return Stored("IABTCF_PublisherLegitimateInterests");
    }
    std::string getPublisherCustomPurposesConsents() const override {
        return Stored("IABTCF_PublisherCustomPurposesConsents");
    }
    std::string getPublisherCustomPurposesLegitimateInterests() const override {
        return Stored("IABTCF_PublisherCustomPurposesLegitimateInterests");
    }

private:
    std::string Stored(const std::string& key) const;
    // Falls back to 0 when the text is not a number, so a kept 0 and a missing value look alike.
    int StoredInt(const std::string& key) const;

    // Both are built after the LocalService base and destroyed before it.
    Installation<Device> deviceInstallation_{*this};
    Installation<ZoltUtils> utilsInstallation_{*this};
};

}  // namespace brightmere::services
