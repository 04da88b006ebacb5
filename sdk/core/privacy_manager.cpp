/*
 * Takes the player through the privacy policy and the ad consent, and answers later questions
 * about both. The policy step is skipped once its stored flag is set. The consent step asks the
 * platform for fresh information, shows a form if one is required, and after a reported failure
 * repeats with growing waits. Results of consent requests pass through InvokeCallback, which moves
 * them to the main thread. The dialog action and the retry count are statics, so there is one of
 * each at a time.
 */
#include "sdk/core/privacy_manager.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "engine/platform/preferences.h"
#include "sdk/core/att_status_binding.h"
#include "sdk/core/statics_for_tests.h"
#include "sdk/core/status_manager.h"
#include "sdk/core/zolt_event_handler.h"
#include "sdk/core/zolt_logger.h"
#include "sdk/core/zoltamo_settings.h"
#include "services/consent_platform.h"
#include "services/device.h"
#include "services/registry.h"

namespace brightmere::sdk {

using services::Call;
using services::ConsentPlatform;
using services::ZoltUtils;

namespace {

using Error = std::optional<std::string>;
using ResultCode = PrivacyManager::ResultCode;

/// The longest wait between two requests is two to this power, in seconds.
constexpr int MaxBackOffExponent = 6;

// Moves button events from the platform to the main thread; the overload with an argument is
// ignored.
class DialogCallbackProxy final : public ZoltUtils::DialogCallback {
public:
    void onEvent(const std::string& functionName) override {
        StatusManager::ContinueWithOnMainThread(
            [functionName] { PrivacyManager::HandleDialogCallback(functionName); });
    }
    void onEvent(const std::string& /*functionName*/, const std::string& /*argument*/) override {}
};

/// Reports one result at most, however many of the platform's steps come back.
class ConsentRequest {
public:
    explicit ConsentRequest(PrivacyManager::ResultCallback callback) : callback_(std::move(callback)) {}

    /// Reports success when ads may be requested, else the error if there is one. True when it has reported.
    bool Settle(const char* successMessage, ResultCode failure = ResultCode::FAIL, const Error& error = {}) {
        // Permission outweighs an error: if ads may be requested, a failed update still counts as
        // success. Without permission and without an error nothing is reported, and the request
        // stays open for a later step.
        const bool succeeded = PrivacyManager::CanRequestAds();
        if (isSettled_ || (!succeeded && !error)) return false;
        isSettled_ = true;
        PrivacyManager::InvokeCallback(
            callback_, {succeeded ? ResultCode::SUCCESS : failure, succeeded ? successMessage : *error});
        return true;
    }

private:
    PrivacyManager::ResultCallback callback_;
    bool isSettled_ = false;
};

DialogCallbackProxy dialogCallback;
Action onContinueClickEvent;
int retryAttempt = 0;

void Log(std::string_view message) {
    ZoltLogger::Log(PrivacyManager::TAG, message);
}

}  // namespace

void PrivacyManager::InitializePrivacyFlow(Action callback) {
    if (IsPrivacyObtained()) {
        if (callback) callback();
        return;
    }
    ZoltEventHandler::ShowPrivacyPolicyFlowEvent([callback = std::move(callback)] {
        // Written when the flow calls back, not when it opens, so a flow that is broken off is
        // shown again next time.
        Preferences::SetInt(PrivacyPolicyShown, 1);
        if (callback) callback();
    });
}

bool PrivacyManager::IsPrivacyObtained() {
    return Preferences::GetInt(PrivacyPolicyShown) == 1;
}

std::string PrivacyManager::PrivacyPolicyUrl() {
    return ZoltamoSettings::PageUrl(ZoltamoSettings::Instance().PrivacyPolicyUrl);
}

std::string PrivacyManager::TermsOfServiceUrl() {
    return ZoltamoSettings::PageUrl(ZoltamoSettings::Instance().TermsOfServiceUrl);
}

void PrivacyManager::ShowPrivacyPolicyView() {
    Call(&ZoltUtils::openWebView, PrivacyPolicyUrl(), true);
}

void PrivacyManager::ShowTermsOfServiceView() {
    Call(&ZoltUtils::openWebView, TermsOfServiceUrl(), false);
}

void PrivacyManager::ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                                       const std::string& privacyUrl, Action onContinue) {
    // Stored before the dialog opens, as the button event looks it up here. A second call replaces
    // the first action.
    onContinueClickEvent = std::move(onContinue);
    ZoltLogger::Log("ShowPrivacyDialog");
    Call(&ZoltUtils::showPrivacyDialog, appName, termsUrl, privacyUrl, dialogCallback);
}

void PrivacyManager::HandleDialogCallback(std::string_view functionName) {
    if (functionName != "OnPositiveButtonClicked" && functionName != "OnNegativeButtonClicked") return;
    // A copy, since the action may show the dialog again.
    if (const Action onContinue = onContinueClickEvent) onContinue();
}

void PrivacyManager::InitializeUMPAndATTFlow(Action callback) {
    InitializeGoogleUMPFlow([callback = std::move(callback)] {
        Log(fmt::format("GoogleUMP Purpose Consent: {}, IsAttDetermined: {}",
                        Value(IsGoogleUMPConsent()).Text(), Value(IsAttDetermined()).Text()));
        // Where there is a tracking prompt, this answer decides whether it is shown; here it is only logged.
        IsGoogleUMPConsent();
        // Marked before the callback, so that code in it already sees the flow as determined. This
        // point is reached only after a SUCCESS result.
        SetPrivacyDetermined();
        if (callback) callback();
    });
}

void PrivacyManager::InitializeGoogleUMPFlow(Action completion) {
    Log(fmt::format("InitializeGoogleUMPFlow {}", retryAttempt));
    UpdateConsentInfo([completion = std::move(completion)](const RequestResult& result) {
        Log(fmt::format("InitializeGoogleUMPFlow result: {}, message: {}", ToString(result.Code),
                        result.Message));
        if (result.Code == ResultCode::SUCCESS) {
            if (completion) completion();
            retryAttempt = 0;
            return;
        }
        // The count goes up first, so the waits are 2, 4, 8, 16, 32 and then 64 seconds for the
        // sixth and each later failure. There is no last attempt.
        const auto seconds = static_cast<float>(std::exp2(std::min(MaxBackOffExponent, ++retryAttempt)));
        StatusManager::Invoke([completion] { InitializeGoogleUMPFlow(completion); }, seconds);
    });
}

void PrivacyManager::UpdateConsentInfo(ResultCallback callback) {
    // Shared by the callbacks below, which keep the request alive after this method has returned.
    const auto request = std::make_shared<ConsentRequest>(std::move(callback));
    const auto onFormDismissed = [request](const Error& error) {
        request->Settle("Consent form success", ResultCode::FORM_FAIL, error);
    };
    Call(&ConsentPlatform::RequestInfoUpdate, [request, onFormDismissed](const Error& error) {
        // False also when the request was settled before, so after an earlier success the form is
        // still loaded if required, though its outcome is no longer reported.
        if (request->Settle("First success, no form", ResultCode::FAIL, error)) return;
        Call(&ConsentPlatform::LoadAndShowFormIfRequired, onFormDismissed);
    });
    // Consent kept from earlier lets the caller go on without waiting for the update. If ads may
    // not be requested yet, this call does nothing, as it passes no error.
    request->Settle("Previous success");
}

void PrivacyManager::InvokeCallback(ResultCallback callback, RequestResult result) {
    if (callback)
        StatusManager::ContinueWithOnMainThread(std::bind_front(std::move(callback), std::move(result)));
}

void PrivacyManager::SetPrivacyDetermined() {
    Preferences::SetInt(PrivacyDetermined, 1);
}

bool PrivacyManager::IsPrivacyFlowDetermined() {
    // The presence of the key is enough here, unlike IsPrivacyObtained, which needs the value 1.
    return Preferences::HasKey(PrivacyDetermined);
}

bool PrivacyManager::IsGoogleUMPConsent() {
    const std::string consents = Call(&services::Device::DefaultPreference, "IABTCF_PurposeConsents");
    Log("GoogleUMP Purpose Consent: " + consents);
    // The first character stands for purpose 1: 1011 is consent, 0111 is not. With no text stored,
    // consent is assumed.
    return consents.empty() || consents.starts_with('1');
}

bool PrivacyManager::HasUserConsent() {
    const bool hasConsent = IsGoogleUMPConsent();
    Log("User Consent: " + Value(hasConsent).Text());
    return hasConsent;
}

bool PrivacyManager::IsGDPRRegion() {
    return !GetPurposeConsents().empty();
}

bool PrivacyManager::CanRequestAds() {
    // In the editor the platform's answer is not needed, so consent requests succeed there.
    return StatusManager::IsEditor() || Call(&ConsentPlatform::CanRequestAds);
}

void PrivacyManager::ResetConsent() {
    // Without this key, InitializePrivacyFlow shows the policy again.
    Preferences::DeleteKey(PrivacyPolicyShown);
    Call(&ConsentPlatform::Reset);
}

void PrivacyManager::ShowPrivacyOptionsForm(std::function<void(bool)> callback) {
    ZoltLogger::Log("Showing privacy options form.");
    Call(&ConsentPlatform::ShowPrivacyOptionsForm, [callback = std::move(callback)](const Error& error) {
        if (error) ZoltLogger::LogError(TAG, "Error showing privacy options form with error: " + *error);
        // The callback learns whether the privacy options are required, not whether the form
        // worked; an error only reaches the log.
        if (callback) callback(Call(&ConsentPlatform::IsPrivacyOptionsRequired));
    });
}

void PrivacyManager::ShowAttPrompt(const Action& action) {
    // No prompt is shown here; the action runs inside the call.
    if (action) action();
}

std::string_view ToString(ResultCode code) {
    if (code == ResultCode::SUCCESS) return "SUCCESS";
    return code == ResultCode::FAIL ? "FAIL" : "FORM_FAIL";
}

namespace testing {

void ResetPrivacyManager() {
    dialogCallback = {};
    onContinueClickEvent = {};
    retryAttempt = 0;
    ATTStatusBinding::requestAuthorizationTrackingCompleteCallback_ = {};
}

}  // namespace testing

}  // namespace brightmere::sdk
