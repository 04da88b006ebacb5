/*
 * Moves the JSON records of advertising into their C++ fields, and turns errors and the
 * interstitial strategy back into text. Every ReadFields hands the reader a key together with the
 * member that it fills, so a member may be renamed but its key must stay. DeserializeAdInfo and
 * DeserializeAdError begin from a whole text, and their callers must check for an empty answer.
 */
#include "sdk/ads/ad_records.h"

#include <fmt/format.h>

#include "sdk/core/record_reader.h"

namespace brightmere::sdk {

// The strategies' own marks, such as isWinner and requestKey, are read too, but filledTime is not:
// it keeps its default until code outside this method sets it.
void ZoltAdInfo::ReadFields(const RecordReader& read) {
    read("adUnitId", adUnitId);
    read("revenue", revenue);
    read("networkName", networkName);
    read("placement", placement);
    read("adFormat", adFormat);
    read("waterfall", waterfall);
    read("cacheTime", cacheTime);
    read("networkPlacement", networkPlacement);
    read("isCached", isCached);
    read("isWinner", isWinner);
    read("requestType", requestType);
    read("requestKey", requestKey);
}

void ZoltAdError::ReadFields(const RecordReader& read) {
    read("code", code);
    read("message", message);
    read("mediatedNetworkErrorCode", mediatedNetworkErrorCode);
    read("mediatedNetworkErrorMessage", mediatedNetworkErrorMessage);
    read("latencyMillis", latencyMillis);
    read("waterfall", waterfall);
}

// The keys are those that ReadFields takes, so change both together.
std::string ZoltAdError::ToJson() const {
    return services::ToJson(Dictionary{{"code", code},
                                       {"message", message},
                                       {"mediatedNetworkErrorCode", mediatedNetworkErrorCode},
                                       {"mediatedNetworkErrorMessage", mediatedNetworkErrorMessage},
                                       {"latencyMillis", latencyMillis},
                                       {"waterfall", waterfall}});
}

std::optional<ZoltAdInfo> DeserializeAdInfo(std::string_view json) {
    return RecordReader::TryParse<ZoltAdInfo>(json, "an ad of the plug-in");
}

std::optional<ZoltAdError> DeserializeAdError(std::string_view json) {
    return RecordReader::TryParse<ZoltAdError>(json, "an error of the plug-in");
}

void AdConfigInfo::ReadFields(const RecordReader& read) {
    read("aid", aid);
    read("ecpm", ecpm);
    read("keywords", keywords);
}

// Neither list is sorted or checked here, so the order of the floors must already be right in the
// record.
void TopAdConfig::ReadFields(const RecordReader& read) {
    read("interstitial", interstitial);
    read("rewarded", rewarded);
}

void InterLogicConfig::Config::ReadFields(const RecordReader& read) {
    read("logic", logic);
    read("size", size);
}

std::string InterLogicConfig::Config::ToString() const {
    return fmt::format("Logic: {}, Size: {}", logic, size);
}

void InterLogicConfig::ReadFields(const RecordReader& read) {
    read("day", day);
    read("config", config);
}

// The config may be absent: day 3 alone gives "Day: 3, Config: ", and with logic 2 and size 5
// "Day: 3, Config: Logic: 2, Size: 5".
std::string InterLogicConfig::ToString() const {
    return fmt::format("Day: {}, Config: {}", day, config ? config->ToString() : "");
}

void AdBlock::ReadFields(const RecordReader& read) {
    read("campaign", campaign);
    read("block_num", block_num);
}

}  // namespace brightmere::sdk
