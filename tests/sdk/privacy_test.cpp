/*
 * Checks the two consent paths, the game's own policy and the consent service, and the pages and
 * dialogs that go with them. A flow takes an action to continue with, and the tests count how
 * often and when it runs. The scenario given to StartServices decides how the service answers.
 * Consent state is kept between starts within a test, so the order of the requests matters.
 */
#include "sdk/core/privacy_manager.h"
#include "sdk/core/url.h"
#include "sdk/core/zolt_event_handler.h"
#include "tests/sdk/sdk_test.h"

namespace brightmere::testing {
namespace {

using namespace sdk;

using PrivacyTest = SdkTest;

TEST_F(PrivacyTest, PolicyIsAcceptedOnceUntilReset) {
    StartSdk();
    int continued = 0;
    const auto runFlow = [&] { PrivacyManager::InitializePrivacyFlow([&] { ++continued; }); };
    runFlow();
    EXPECT_EQ(continued, 1) << "with nobody to ask, the flow goes on";

    Action accept;
    ZoltEventHandler::OnShowPrivacyPolicyFlowEvent.Subscribe([&](const Action& action) { accept = action; });
    // The first flow had nobody to ask and still counted as accepted, so this one goes on without
    // raising the event and accept stays empty.
    runFlow();
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(accept);

    PrivacyManager::ResetConsent();
    // A reset withdraws the consent but leaves the flow determined, so the two queries differ
    // until accept is called.
    EXPECT_TRUE(PrivacyManager::IsPrivacyFlowDetermined());
    runFlow();
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(PrivacyManager::IsPrivacyObtained());
    accept();
    EXPECT_EQ(continued, 3);
    EXPECT_TRUE(PrivacyManager::IsPrivacyObtained());
}

TEST_F(PrivacyTest, FailedRequestsBackOffUntilOneSucceeds) {
    BeginSdk(R"({"consent":{"fail":7,"delay":0}})");
    const auto secondsUntilRequest = [&] {
        const double start = host.RealTime();
        // Old calls are dropped first, so that only a new request ends the wait. The limit of 70 s
        // lies above the longest pause of 64 s.
        calls.clear();
        EXPECT_TRUE(
            RunUntil([&] { return !calls.empty() && !Calls("consent", "RequestInfoUpdate").empty(); }, 70));
        return host.RealTime() - start;
    };
    // The first request comes at once, and the seven failures are followed by pauses that double
    // from 2 s and stop growing at 64 s. The eighth request succeeds, and only then does the start
    // complete.
    for (const double wait : {0, 2, 4, 8, 16, 32, 64, 64}) {
        EXPECT_NEAR(secondsUntilRequest(), wait, 0.1);
        EXPECT_EQ(completions, 0);
    }
    RunSeconds(0.1);
    EXPECT_EQ(completions, 1);

    StartServices(R"({"consent":{"fail":1,"delay":0}})");
    PrivacyManager::InitializeUMPAndATTFlow({});
    // The first request was made inside the call above and is cleared here, so this measures the
    // retry. It comes after 2 s again and not 64 s, as the success has reset the pause.
    EXPECT_NEAR(secondsUntilRequest(), 2, 0.1);
}

TEST_F(PrivacyTest, RequestReportsWhatThePlayerAnswered) {
    const auto request = [&](const std::string& consent) {
        StartServices(R"({"consent":)" + consent + "}");
        // Reports are joined into one text, so a second report would spoil the comparison and none
        // at all reads as "", which is what a dismissed form gives.
        std::string results;
        PrivacyManager::UpdateConsentInfo([&](const PrivacyManager::RequestResult& result) {
            results += std::string(ToString(result.Code)) + " " + result.Message;
        });
        RunSeconds(1);
        return results;
    };
    EXPECT_EQ(request("{}"), "SUCCESS First success, no form");
    EXPECT_TRUE(PrivacyManager::HasUserConsent());
    EXPECT_FALSE(PrivacyManager::IsGDPRRegion());

    EXPECT_EQ(request(R"({"gdpr":true,"answer":"dismiss"})"), "");
    EXPECT_THAT(request(R"({"gdpr":true,"answer":"error"})"), StartsWith("FORM_FAIL "));
    EXPECT_EQ(request(R"({"gdpr":true,"answer":"refuse"})"), "SUCCESS Consent form success");
    EXPECT_FALSE(PrivacyManager::HasUserConsent());
    EXPECT_TRUE(PrivacyManager::IsGDPRRegion());
    EXPECT_THAT(PrivacyManager::GetHumanReadableTCString(),
                HasSubstr("\nIABTCF_gdprApplies: 1\nIABTCF_PublisherCC: US\n"));

    // The update fails, but the answer from the start before still counts, so the result is a
    // success.
    EXPECT_EQ(request(R"({"gdpr":true,"fail":true})"), "SUCCESS Previous success");
    bool isEntryPointRequired = false;
    PrivacyManager::ShowPrivacyOptionsForm([&](bool required) { isEntryPointRequired = required; });
    RunFrames();
    EXPECT_TRUE(isEntryPointRequired);
    EXPECT_TRUE(PrivacyManager::HasUserConsent());
}

TEST_F(PrivacyTest, EitherButtonOfTheNativeDialogContinues) {
    StartServices(R"({"device":{"privacyDialog":"refuse"}})");
    int continued = 0;
    PrivacyManager::ShowPrivacyDialog("Game", "terms", "privacy", [&] { ++continued; });
    RunFrames(2);
    // The refusal has already continued once. The positive button continues a second time, and
    // OnShown is no answer and adds nothing.
    PrivacyManager::HandleDialogCallback("OnPositiveButtonClicked");
    PrivacyManager::HandleDialogCallback("OnShown");
    EXPECT_EQ(continued, 2);
}

TEST_F(PrivacyTest, ShippedPagesAreOpenedAsFiles) {
    StartServices();
    PrivacyManager::ShowPrivacyPolicyView();
    PrivacyManager::ShowTermsOfServiceView();
    const auto pages = BuiltResourceDir() / "BuiltIn" / "Pages";
    EXPECT_THAT(host.openedUrls, ElementsAre(FileUrl((pages / "privacy.html").string()),
                                             FileUrl((pages / "terms.html").string())));
    // A raw # would begin the fragment of the address, so it is escaped like the space, while the
    // slashes stay.
    EXPECT_EQ(FileUrl("/my games/#1"), "file:///my%20games/%231");
}

}  // namespace
}  // namespace brightmere::testing
