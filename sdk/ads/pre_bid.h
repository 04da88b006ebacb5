// Fetches a header bid for a unit before the mediation loads it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "services/header_bidding.h"

namespace brightmere::sdk {

/// Logs the request and its answer under `tag`.
void RequestBid(std::string_view tag, const services::BidRequest& request,
                std::function<void(const services::BidAnswer&)> onAnswer);
/// Hands the bid, or its error, to the unit's next load.
void AttachBid(const std::string& adUnitId, const services::BidAnswer& answer);

}  // namespace brightmere::sdk
