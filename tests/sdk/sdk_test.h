// The fixture of the SDK's tests. The SDK's state is static, so a test can start it only once.
#pragma once

#include "engine/platform/preferences.h"
#include "sdk/core/zoltamo_sdk.h"
#include "tests/services/services_test.h"

namespace brightmere::testing {

class SdkTest : public ServicesTest {
public:
    /// In debug mode, so that the SDK's lines reach `log`. Runs no frame.
    void BeginSdk(std::string_view scenario = "{}") {
        StartServices(scenario);
        sdk::ZoltamoSdk::Initialize(true, [this] { ++completions; });
    }

    /// ... and gives services without a delay the time to finish.
    void StartSdk(std::string_view scenario = "{}") {
        BeginSdk(scenario);
        RunSeconds(0.5);
    }

    int completions = 0;
};

}  // namespace brightmere::testing
