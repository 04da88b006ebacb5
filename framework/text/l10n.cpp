#include "framework/text/l10n.h"

#include "engine/platform/localization.h"

namespace brightmere {

std::string L10n::Get(std::string_view key) {
    if (key.empty()) return {};
    const std::string translation = Localization::Translate(key).value_or("");
    return translation.empty() ? std::string(key) : translation;
}

}  // namespace brightmere
