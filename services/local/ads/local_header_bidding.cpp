/*
 * Records the bidding calls and answers each bid request with a success or a failure that carries
 * the requested slot.
 */
#include "services/local/ads/local_header_bidding.h"

#include <stdexcept>

namespace brightmere::services {

void LocalHeaderBidding::Initialize(const std::string& /*appId*/) {
    // Thrown before anything is recorded or set, so a broken start leaves IsInitialized false.
    if (FlagSetting("broken")) throw std::runtime_error("header bidding cannot start");
    Record("Initialize");
    isInitialized_ = true;
}

void LocalHeaderBidding::SetMraidSupportedVersions(const std::vector<std::string>& versions) {
    Record("SetMraidSupportedVersions", {{"value", Value(ValueList(versions.begin(), versions.end()))}});
}

void LocalHeaderBidding::RequestBid(const BidRequest& request,
                                    std::function<void(const BidAnswer&)> onAnswer) {
    Record("RequestBid", {{"kind", request.kind},
                          {"slot", request.slotId},
                          {"width", request.width},
                          {"height", request.height}});
    // The slot is copied because the request is only a reference and may be gone when the answer
    // comes.
    Answer([slot = request.slotId, onAnswer = std::move(onAnswer)](bool succeeded) {
        const std::string errorText = succeeded ? "" : "Nobody bid.";
        onAnswer({succeeded, Value(Dictionary{{"slot", slot}, {"error", errorText}}), errorText});
    });
}

}  // namespace brightmere::services
