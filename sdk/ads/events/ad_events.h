// The ways of sending an analytics event that all of advertising shares.
#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/ad_types.h"
#include "sdk/core/types.h"

namespace brightmere::sdk {

/// Sends an event that is kept from the app-log and the second analytics services. The flag that says so
/// reaches no service, so its place among the parameters does not matter.
void SendAdEvent(std::string_view eventName, Dictionary parameters = {});

/// "ad_show" and "ad_result" for a request that shows nothing. `resultExtra` goes with the second.
void SendRefusedShow(AdFormat format, const std::string& placement, AdResult result,
                     const Dictionary& resultExtra = {});
/// The trigger event of an interstitial or a rewarded request that found nothing cached.
void SendEmptyTrigger(AdFormat format, const std::string& placement, const Dictionary& extra = {});

/// `parameters` followed by `extra`.
Dictionary Joined(Dictionary parameters, const Dictionary& extra);

/// Analytics takes texts of 100 UTF-16 units at most, so a longer one is spread over `key`_0, `key`_1, ...,
/// cut between characters. An empty text adds nothing.
void AddLongParameter(Dictionary& parameters, std::string_view key, std::string_view text);

}  // namespace brightmere::sdk
