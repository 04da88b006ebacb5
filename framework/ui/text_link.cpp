/*
 * Maps a click on a link to one of two callbacks that all instances share.
 */
#include "framework/ui/text_link.h"

#include "engine/scene/fields.h"

namespace brightmere {

namespace {

PolicyPageOpeners pageOpeners;

}  // namespace

void TextLink::SetPageOpeners(PolicyPageOpeners openers) {
    pageOpeners = std::move(openers);
}

void TextLink::BindFields(Fields& fields) {
    fields("PrivacyText", PrivacyText);
}

void TextLink::OnPointerClick(const PointerEvent& event) {
    const std::optional<std::string> link = PrivacyText ? PrivacyText->LinkAt(event.position) : std::nullopt;
    if (!link) return;
    // The search minds case, so an id with "Privacy" leads to the terms.
    const bool isPrivacy = link->find("privacy") != std::string::npos;
    const auto& open = isPrivacy ? pageOpeners.showPrivacyPolicyView : pageOpeners.showTermsOfServiceView;
    // Until SetPageOpeners has run, both are empty and a click does nothing.
    if (open) open();
}

}  // namespace brightmere
