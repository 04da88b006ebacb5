/*
 * Plays the consent flow from scenario settings. RequestInfoUpdate settles the region,
 * LoadAndShowFormIfRequired then asks only a GDPR player without a kept answer, and ShowForm
 * stores the TCF values. Whether there is an answer is read from the store each time, so one kept
 * earlier counts even before the region is known.
 */
#include "services/local/local_consent_platform.h"

#include "engine/runtime/application.h"

namespace brightmere::services {

namespace {

/// Long enough for the first remote values to arrive before the ads start and read them.
constexpr double UpdateSeconds = 0.1;

Dictionary TcfValuesOf(bool accepted) {
    constexpr size_t Purposes = 11;
    // One digit a purpose: accepting gives eleven 1s and refusing eleven 0s, so a refusal is a
    // kept answer too.
    const std::string consents(Purposes, accepted ? '1' : '0');
    return {{"IABTCF_gdprApplies", 1},
            {"IABTCF_PolicyVersion", 4},
            {"IABTCF_PublisherCC", Application::Device().country},
            {"IABTCF_PurposeConsents", consents},
            {"IABTCF_PublisherConsent", consents}};
}

}  // namespace

void LocalConsentPlatform::RequestInfoUpdate(Completion onUpdated) {
    Record("RequestInfoUpdate");
    const auto answer = [this, onUpdated = std::move(onUpdated)](bool succeeded) {
        if (!succeeded) {
            onUpdated("The consent service cannot be reached.");
            return;
        }
        region_ = FlagSetting("gdpr") ? Region::Gdpr : Region::Elsewhere;
        // Drops an answer left from a GDPR region, which the device's getters would otherwise go
        // on reporting.
        if (region_ == Region::Elsewhere) Store().Keep(TcfValuesName, {});
        onUpdated(std::nullopt);
    };
    Answer(answer, UpdateSeconds);
}

void LocalConsentPlatform::LoadAndShowFormIfRequired(Completion onDismissed) {
    if (region_ == Region::Gdpr && !HasAnswer()) {
        ShowForm(std::move(onDismissed));
    } else {
        // An unknown region lands here too: without a successful update the form is skipped, and
        // no error is given.
        Notify([onDismissed = std::move(onDismissed)] { onDismissed(std::nullopt); });
    }
}

void LocalConsentPlatform::ShowPrivacyOptionsForm(Completion onDismissed) {
    if (IsPrivacyOptionsRequired()) {
        ShowForm(std::move(onDismissed));
    } else {
        Notify([onDismissed = std::move(onDismissed)] { onDismissed("No privacy options apply here."); });
    }
}

void LocalConsentPlatform::Reset() {
    Record("Reset");
    region_ = Region::Unknown;
    Store().Keep(TcfValuesName, {});
}

void LocalConsentPlatform::ShowForm(Completion onDismissed) {
    const std::string answer = ChoiceSetting("answer", {"accept", "refuse", "dismiss", "error"});
    Record("ShowForm", {{"answer", answer}});
    Notify([this, answer, onDismissed = std::move(onDismissed)] {
        if (answer == "error") {
            onDismissed("The consent form cannot be shown.");
            return;
        }
        // Kept before onDismissed, so that CanRequestAds is already true inside it. A dismissed
        // form leaves an earlier answer alone.
        if (answer != "dismiss") Store().Keep(TcfValuesName, Value(TcfValuesOf(answer == "accept")));
        onDismissed(std::nullopt);
    });
}

}  // namespace brightmere::services
