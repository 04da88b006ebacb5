// The JSON records that the ads plug-in and remote configuration hand to the strategies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/host.h"
#include "services/ad_mediation.h"

namespace brightmere::sdk {

class RecordReader;

using services::AdError;
using services::AdInfo;

/// One ad that the plug-in has loaded.
struct ZoltAdInfo : AdInfo {
    void ReadFields(const RecordReader& read);

    /// In Unix milliseconds.
    int64_t cacheTime = 0;
    std::string networkPlacement;
    /// False for a fill that only tells a price, and cannot be shown.
    bool isCached = false;

    /// The strategies set the rest. A winner is the best ad of its cycle of requests.
    bool isWinner = false;
    std::string requestType;
    std::string requestKey;
    CalendarTime filledTime;
};

struct ZoltAdError {
    void ReadFields(const RecordReader& read);
    std::string ToJson() const;

    int32_t code = 0;
    std::string message;
    int32_t mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    int64_t latencyMillis = 0;
    std::string waterfall;
};

/// Absent, and logged, for a text that is not such a record.
std::optional<ZoltAdInfo> DeserializeAdInfo(std::string_view json);
std::optional<ZoltAdError> DeserializeAdError(std::string_view json);

/// A unit that only fills above a price. Lists of them are expected to begin with the highest floor.
struct AdConfigInfo {
    void ReadFields(const RecordReader& read);

    std::string aid;
    /// The floor, in US dollars for a thousand impressions.
    double ecpm = 0;
    std::string keywords;
};

constexpr double EcpmOf(double revenue) {
    return revenue * 1000.0;
}

struct TopAdConfig {
    void ReadFields(const RecordReader& read);

    std::vector<AdConfigInfo> interstitial;
    std::vector<AdConfigInfo> rewarded;
};

/// The interstitial strategy for the players who are past an install day.
struct InterLogicConfig {
    struct Config {
        void ReadFields(const RecordReader& read);
        std::string ToString() const;

        int32_t logic = 0;
        /// Of the default unit's stock in csv7.2, and of the revenue history in csv7.3.
        int32_t size = 0;
    };

    void ReadFields(const RecordReader& read);
    std::string ToString() const;

    int32_t day = 0;
    std::optional<Config> config;
};

/// How many interstitial requests the players of a campaign are spared.
struct AdBlock {
    void ReadFields(const RecordReader& read);

    std::string campaign;
    int32_t block_num = 0;
};

}  // namespace brightmere::sdk
