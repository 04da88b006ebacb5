// Says which label of the guide's banner carries its message.
#pragma once

#include <string>

#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace brightmere {

class GameplayGuideBannerView final : public Component {
public:
    Text* MessageLabel() const { return messageLabel.Get(); }
    void SetMessageText(std::string text) const {
        if (messageLabel) messageLabel->SetText(std::move(text));
    }

    void BindFields(Fields& fields) override { fields("messageLabel", messageLabel); }

private:
    Handle<Text> messageLabel;
};

}  // namespace brightmere
