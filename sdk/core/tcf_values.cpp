/*
 * Reads the consent values one by one through the registered ZoltUtils service and can join them
 * into one readable report. Each getter makes a fresh call and keeps nothing, so a change of
 * consent shows at the next read. The report is built from the same getters, which makes it agree
 * with what other callers see.
 */
#include "sdk/core/tcf_values.h"

#include <fmt/format.h>

#include "sdk/core/types.h"
#include "services/device.h"
#include "services/registry.h"

namespace brightmere::sdk {

using services::Call;
using services::ZoltUtils;

std::string TcfValues::GetTCFConsentString() {
    return Call(&ZoltUtils::getTCFConsentString);
}

int TcfValues::GetGDPRApplies() {
    // Stays a number, as the service gives it, and is not turned into a yes or no here.
    return Call(&ZoltUtils::getGDPRApplies);
}

std::string TcfValues::GetVendorConsents() {
    // Under the TCF standard this is a row of 0 and 1 in which the position is the vendor's
    // number, counted from 1: "0110" means consent for vendors 2 and 3.
    return Call(&ZoltUtils::getVendorConsents);
}

int TcfValues::GetCmpSdkID() {
    return Call(&ZoltUtils::getCmpSdkID);
}

int TcfValues::GetCmpSdkVersion() {
    return Call(&ZoltUtils::getCmpSdkVersion);
}

int TcfValues::GetPolicyVersion() {
    return Call(&ZoltUtils::getPolicyVersion);
}

int TcfValues::GetPurposeOneTreatment() {
    return Call(&ZoltUtils::getPurposeOneTreatment);
}

int TcfValues::GetUseNonStandardTexts() {
    return Call(&ZoltUtils::getUseNonStandardTexts);
}

std::string TcfValues::GetPublisherCC() {
    return Call(&ZoltUtils::getPublisherCC);
}

std::string TcfValues::GetVendorLegitimateInterests() {
    return Call(&ZoltUtils::getVendorLegitimateInterests);
}

std::string TcfValues::GetPurposeConsents() {
    return Call(&ZoltUtils::getPurposeConsents);
}

std::string TcfValues::GetPurposeLegitimateInterests() {
    return Call(&ZoltUtils::getPurposeLegitimateInterests);
}

std::string TcfValues::GetSpecialFeaturesOptIns() {
    return Call(&ZoltUtils::getSpecialFeaturesOptIns);
}

std::string TcfValues::GetPublisherRestrictions(int purposeId) {
    // The one getter that needs an argument, since restrictions are stored for each purpose
    // separately.
    return Call(&ZoltUtils::getPublisherRestrictions, purposeId);
}

std::string TcfValues::GetPublisherConsent() {
    return Call(&ZoltUtils::getPublisherConsent);
}

std::string TcfValues::GetPublisherLegitimateInterests() {
    return Call(&ZoltUtils::getPublisherLegitimateInterests);
}

std::string TcfValues::GetPublisherCustomPurposesConsents() {
    return Call(&ZoltUtils::getPublisherCustomPurposesConsents);
}

std::string TcfValues::GetPublisherCustomPurposesLegitimateInterests() {
    return Call(&ZoltUtils::getPublisherCustomPurposesLegitimateInterests);
}

std::string TcfValues::GetHumanReadableTCString() {
    // Numbers and texts share one Dictionary because both convert to Value. The names here lack
    // the "IABTCF_" prefix, which is added when the lines are written, so a new entry must leave
    // it out. Each entry is a separate call to the service, so the values are not one snapshot.
    // For the restrictions only purpose 0 is asked.
    const Dictionary values{
        {"CmpSdkID", GetCmpSdkID()},
        {"CmpSdkVersion", GetCmpSdkVersion()},
        {"PolicyVersion", GetPolicyVersion()},
        {"gdprApplies", GetGDPRApplies()},
        {"PublisherCC", GetPublisherCC()},
        {"PurposeOneTreatment", GetPurposeOneTreatment()},
        {"UseNonStandardTexts", GetUseNonStandardTexts()},
        {"TCString", GetTCFConsentString()},
        {"VendorConsents", GetVendorConsents()},
        {"VendorLegitimateInterests", GetVendorLegitimateInterests()},
        {"PurposeConsents", GetPurposeConsents()},
        {"PurposeLegitimateInterests", GetPurposeLegitimateInterests()},
        {"SpecialFeaturesOptIns", GetSpecialFeaturesOptIns()},
        {"PublisherRestrictions", GetPublisherRestrictions(0)},
        {"PublisherConsent", GetPublisherConsent()},
        {"PublisherLegitimateInterests", GetPublisherLegitimateInterests()},
        {"PublisherCustomPurposesConsents", GetPublisherCustomPurposesConsents()},
        {"PublisherCustomPurposesLegitimateInterests", GetPublisherCustomPurposesLegitimateInterests()},
    };
    std::string lines;
    // Value::Text makes one form of numbers and texts: a CmpSdkID of 10 becomes the line
    // "IABTCF_CmpSdkID: 10". The lines follow the Dictionary's own order of iteration, and the
    // last one ends with a line break too.
    for (const auto& [name, value] : values) lines += fmt::format("IABTCF_{}: {}\n", name, value.Text());
    return lines;
}

}  // namespace brightmere::sdk
