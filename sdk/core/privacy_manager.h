// The two things a player agrees to: the game's privacy policy, once, and whatever the consent platform
// has to ask before ads may be requested.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "sdk/core/tcf_values.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

class PrivacyManager : public TcfValues {
public:
    enum class ResultCode { SUCCESS = 0, FAIL = 1, FORM_FAIL = 2 };

    struct RequestResult {
        ResultCode Code = ResultCode::SUCCESS;
        std::string Message;
    };

    using ResultCallback = std::function<void(const RequestResult&)>;

    static constexpr std::string_view TAG = "Privacy";
    static constexpr std::string_view PrivacyDetermined = "zolt_privacy_flow_determined";
    static constexpr std::string_view PrivacyPolicyShown = "zolt_privacy_policy_shown";

    /// Runs `callback` at once when the policy has been accepted, and otherwise has the game ask first.
    static void InitializePrivacyFlow(Action callback);
    static bool IsPrivacyObtained();
    static std::string PrivacyPolicyUrl();
    static std::string TermsOfServiceUrl();
    static void ShowPrivacyPolicyView();
    static void ShowTermsOfServiceView();
    /// The platform's own dialog; either of its buttons continues.
    static void ShowPrivacyDialog(const std::string& appName, const std::string& termsUrl,
                                  const std::string& privacyUrl, Action onContinue);
    static void HandleDialogCallback(std::string_view functionName);

    /// Runs `callback` once ads may be requested. Failures are retried without end, ever more slowly.
    static void InitializeUMPAndATTFlow(Action callback);
    static void InitializeGoogleUMPFlow(Action completion);
    /// One request. It reports nothing when the form closes without an error and without consent.
    static void UpdateConsentInfo(ResultCallback callback);
    static void InvokeCallback(ResultCallback callback, RequestResult result);
    static void SetPrivacyDetermined();
    static bool IsPrivacyFlowDetermined();

    /// True unless the player has refused the first purpose.
    static bool IsGoogleUMPConsent();
    static bool HasUserConsent();
    static bool IsGDPRRegion();
    static bool CanRequestAds();
    static void ResetConsent();
    /// `callback` learns whether the game must offer a way back to this form.
    static void ShowPrivacyOptionsForm(std::function<void(bool)> callback);

    /// This platform has no tracking prompt.
    static bool IsATTObtained() { return true; }
    static bool IsAttDetermined() { return true; }
    static void ShowAttPrompt(const Action& action);
};

std::string_view ToString(PrivacyManager::ResultCode code);

}  // namespace brightmere::sdk
