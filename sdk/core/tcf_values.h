// The TCF consent values that the consent platform has stored on the device.
#pragma once

#include <string>

namespace brightmere::sdk {

class TcfValues {
public:
    static std::string GetTCFConsentString();
    static int GetGDPRApplies();
    static std::string GetVendorConsents();
    static int GetCmpSdkID();
    static int GetCmpSdkVersion();
    static int GetPolicyVersion();
    static int GetPurposeOneTreatment();
    static int GetUseNonStandardTexts();
    static std::string GetPublisherCC();
    static std::string GetVendorLegitimateInterests();
    static std::string GetPurposeConsents();
    static std::string GetPurposeLegitimateInterests();
    static std::string GetSpecialFeaturesOptIns();
    static std::string GetPublisherRestrictions(int purposeId);
    static std::string GetPublisherConsent();
    static std::string GetPublisherLegitimateInterests();
    static std::string GetPublisherCustomPurposesConsents();
    static std::string GetPublisherCustomPurposesLegitimateInterests();

    /// All of them, one a line.
    static std::string GetHumanReadableTCString();
};

}  // namespace brightmere::sdk
