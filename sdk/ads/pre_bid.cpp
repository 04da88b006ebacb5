/*
 * Splits the bid into two steps that the caller joins: RequestBid logs and passes on the answer,
 * and AttachBid stores it on the unit, which has to happen before the unit is loaded.
 */
#include "sdk/ads/pre_bid.h"

#include <fmt/format.h>

#include "sdk/core/zolt_logger.h"
#include "services/registry.h"

namespace brightmere::sdk {

using services::BidAnswer;

void RequestBid(std::string_view tag, const services::BidRequest& request,
                std::function<void(const BidAnswer&)> onAnswer) {
    ZoltLogger::Log(tag, "Header bid requested for slot " + request.slotId);
    // The handler owns copies of the tag and slot, as the answer may come after this call's
    // arguments have gone.
    services::Call(&services::HeaderBidding::RequestBid, request,
                   [tag = std::string(tag), slot = request.slotId,
                    onAnswer = std::move(onAnswer)](const BidAnswer& answer) {
                       ZoltLogger::Log(tag, answer.succeeded
                                                ? "Header bid received for slot " + slot
                                                : fmt::format("Header bid failed for slot {}: {}", slot,
                                                              answer.errorText));
                       // A failed bid is passed on too, so that the caller can still load the
                       // unit.
                       onAnswer(answer);
                   });
}

void AttachBid(const std::string& adUnitId, const BidAnswer& answer) {
    services::Call(&services::AdMediation::SetLocalExtraParameter, adUnitId,
                   answer.succeeded ? "amazon_ad_response" : "amazon_ad_error", answer.payload);
}

}  // namespace brightmere::sdk
