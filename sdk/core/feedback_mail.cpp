/*
 * Builds the mail link anew on each call: the app and device details become plain text, and that
 * text is escaped into the query behind the address from the settings.
 */
#include "sdk/core/feedback_mail.h"

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"
#include "sdk/analytics/thinking_data_platform.h"
#include "sdk/core/url.h"
#include "sdk/core/zoltamo_settings.h"

namespace brightmere::sdk {

namespace {

/// A language that is not listed goes by its code.
std::string LanguageName(const std::string& code) {
    const TextMap names{{"de", "German"},  {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},
                        {"it", "Italian"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"},
                        {"ru", "Russian"}, {"zh", "Chinese"}};
    // The match is exact, so zh gives Chinese while a code with a region, such as pt-BR, comes
    // back unchanged.
    const auto found = names.find(code);
    return found == names.end() ? code : found->second;
}

std::string Body() {
    const DeviceInfo device = Application::Device();
    return fmt::format(
        "\n\n----------------------\n"
        "Version: {}\nCountry: {}\nLanguage: {}\nDevice: {}\nOS: {}\nScreen: {} x {} @ {}Hz\nID: {}\n",
        Application::Version(), device.country, LanguageName(device.language), device.model,
        device.operatingSystem, Screen::Width(), Screen::Height(), device.refreshRateHz,
        ThinkingDataPlatform::DistinctId());
}

}  // namespace

std::string FeedbackMailLink() {
    // Line breaks, spaces and ampersands in the text must be escaped here, or they would cut the
    // link short or start a new field in it.
    return fmt::format("mailto:{}?subject={}&body={}", ZoltamoSettings::Instance().FeedbackEmail,
                       EscapeFormData("[USERFEED] " + Application::ProductName()), EscapeFormData(Body()));
}

}  // namespace brightmere::sdk
