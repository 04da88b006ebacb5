// Opens the privacy policy or the terms of service when a link in a text is clicked.
#pragma once

#include <functional>

#include "engine/input/pointer.h"
#include "engine/ui/text.h"

namespace brightmere {

struct PolicyPageOpeners {
    std::function<void()> showPrivacyPolicyView;
    std::function<void()> showTermsOfServiceView;
};

/// A link whose id contains "privacy" leads to the policy, any other to the terms.
class TextLink final : public Component, public PointerHandler {
public:
    /// The floor that knows the pages calls it once at start-up.
    static void SetPageOpeners(PolicyPageOpeners openers);

    void OnPointerClick(const PointerEvent& event) override;
    void BindFields(Fields& fields) override;

    Handle<Text> PrivacyText;
};

}  // namespace brightmere
