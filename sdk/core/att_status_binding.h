// The tracking authorisation of another platform. This one never asks.
#pragma once

#include <functional>
#include <utility>

#include "sdk/core/statics_for_tests.h"

namespace brightmere::sdk {

class ATTStatusBinding {
public:
    enum class AuthorizationTrackingStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

    using Handler = std::function<void(int status)>;

    static void RequestAuthorizationTracking(const Handler& /*handler*/ = {}) {}
    static AuthorizationTrackingStatus GetAuthorizationTrackingStatus() {
        return AuthorizationTrackingStatus::NOT_DETERMINED;
    }

    /// The platform's answer, which a waiting handler gets once.
    static void AppTransparencyTrackingRequestCompleted(int status) {
        if (const Handler handler = std::exchange(requestAuthorizationTrackingCompleteCallback_, {}))
            handler(status);
    }

private:
    friend void testing::ResetPrivacyManager();

    static inline Handler requestAuthorizationTrackingCompleteCallback_;
};

}  // namespace brightmere::sdk
