/*
 * Answers questions about the device, the clock and text hashes without keeping any state of its
 * own. The device facts are read from the engine on each call, while the language, version and
 * hash functions work only on the text they are given.
 */
#include "sdk/core/status_manager.h"

#include <array>

#include <fmt/format.h>
#include <md5.h>

#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "sdk/core/feedback_mail.h"
#include "services/value_text.h"

namespace brightmere::sdk {

std::string StatusManager::GetCountry() {
    return Application::Device().country;
}

std::string StatusManager::SystemLanguage() {
    return Application::Device().language;
}

std::string StatusManager::ExtractLanguageCode(std::string_view fullLanguage) {
    // A text that starts with a hyphen is returned whole, because cutting at the first hyphen
    // would leave nothing.
    if (fullLanguage.empty()) return "en";
    return std::string(fullLanguage.starts_with('-') ? fullLanguage
                                                     : fullLanguage.substr(0, fullLanguage.find('-')));
}

bool StatusManager::IsBelowIOS15(std::string_view osVersion) {
    std::string version(osVersion);
    for (const std::string_view name : {"iPhone OS", "iOS"}) {
        // The search resumes where the name was erased, so repeated names go too.
        for (size_t at = version.find(name); at != std::string::npos; at = version.find(name, at))
            version.erase(at, name.size());
    }
    // Only the part before the first point counts: "iOS14.8" gives 14 and true, "15.0" gives 15
    // and false. A text without a readable number gives false.
    const auto major = services::ParseNumber<int>(version.substr(0, version.find('.')));
    return major && *major < 15;
}

int64_t StatusManager::CurrentTimeMillis() {
    return floor<std::chrono::milliseconds>(Time::UtcNow().time_since_epoch()).count();
}

std::string StatusManager::Md5(std::string_view input) {
    MD5_CTX context;
    MD5Init(&context);
    // An empty view may hold a null pointer, so it is not passed on; the digest of no input still
    // comes out.
    if (!input.empty()) MD5Update(&context, reinterpret_cast<const uint8_t*>(input.data()), input.size());
    std::array<uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5Final(digest.data(), &context);
    // Two digits for each byte keep the leading zero, so 0x0A is written "0A" and 16 bytes make 32
    // digits.
    return fmt::format("{:02X}", fmt::join(digest, ""));
}

void StatusManager::Feedback() {
    Application::OpenUrl(FeedbackMailLink());
}

}  // namespace brightmere::sdk
