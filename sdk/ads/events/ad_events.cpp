/*
 * Builds the parameters of advertising's analytics events and hands them to AnalyticsManager. The
 * refused-show and empty-trigger senders both go through SendAdEvent, which sets the exclusion
 * flag, and use Joined to append what the caller adds. Nothing is kept between calls.
 */
#include "sdk/ads/events/ad_events.h"

#include <vector>

#include <fmt/format.h>

#include "sdk/ads/events/event_const.h"
#include "sdk/analytics/analytics_manager.h"

namespace brightmere::sdk {
namespace {

constexpr int LongestParameterUnits = 100;

/// The UTF-16 units of the character that this byte of UTF-8 begins; 0 inside a character.
int UnitsBegunBy(char byte) {
    const auto bits = static_cast<unsigned char>(byte);
    // Bytes of the form 10xxxxxx continue a character, so "é", stored as C3 A9, counts 1 + 0.
    if ((bits & 0xC0U) == 0x80U) return 0;
    // A lead byte from F0 up begins a four-byte character, which UTF-16 writes as a surrogate
    // pair.
    return bits >= 0xF0U ? 2 : 1;
}

}  // namespace

void SendAdEvent(std::string_view eventName, Dictionary parameters) {
    parameters.Set(EventConst::AppLogExclude, true);
    AnalyticsManager::SendEvent(eventName, parameters);
}

void SendRefusedShow(AdFormat format, const std::string& placement, AdResult result,
                     const Dictionary& resultExtra) {
    SendAdEvent(EventConst::AdShow, {{AdParameter::AdFormat, format}, {AdParameter::AdPlacement, placement}});
    SendAdEvent(EventConst::AdResult, Joined({{AdParameter::AdFormat, format},
                                              {AdParameter::AdResult, result},
                                              {AdParameter::AdPlacement, placement}},
                                             resultExtra));
}

void SendEmptyTrigger(AdFormat format, const std::string& placement, const Dictionary& extra) {
    SendAdEvent(format == AdFormat::REWARDED ? EventConst::QuorvelRewardedTrigger
                                             : EventConst::QuorvelInterstititalTrigger,
                Joined({{AdParameter::QuorvelScene, placement}, {AdParameter::QuorvelCache, 0}}, extra));
}

Dictionary Joined(Dictionary parameters, const Dictionary& extra) {
    for (const auto& [key, value] : extra) parameters.Set(key, value);
    return parameters;
}

void AddLongParameter(Dictionary& parameters, std::string_view key, std::string_view text) {
    if (text.empty()) return;
    std::vector<std::string> pieces(1);
    int units = 0;
    for (const char byte : text) {
        units += UnitsBegunBy(byte);
        // Only a byte that begins a character raises the count, so a cut falls in front of a whole
        // character: after 99 units, one worth 2 makes 101 and opens the next piece.
        if (units > LongestParameterUnits) {
            pieces.emplace_back();
            units = UnitsBegunBy(byte);
        }
        pieces.back() += byte;
    }
    if (pieces.size() == 1) {
        parameters.Set(key, text);
        return;
    }
    // 150 ASCII letters become key_0 with 100 and key_1 with 50.
    for (size_t i = 0; i < pieces.size(); ++i) parameters.Set(fmt::format("{}_{}", key, i), pieces[i]);
}

}  // namespace brightmere::sdk
