// Header bidding whose bids change nothing: the local ad network pays what the scenario says.
#pragma once

#include "services/header_bidding.h"
#include "services/local/local_service.h"

namespace brightmere::services {

// Stands in for a bidding service: apart from Initialize and RequestBid, its calls are only
// recorded. Bids are answered through the callback and are not passed to the ad network.
class LocalHeaderBidding final : public HeaderBidding, LocalService {
public:
    explicit LocalHeaderBidding(LocalContext& context) : LocalService(context, "headerBidding") {}

    void Initialize(const std::string& appId) override;
    // Stays false if Initialize throws.
    bool IsInitialized() const override { return isInitialized_; }
    void EnableLogging(bool enabled) override { Record("EnableLogging", {{"value", enabled}}); }
    void SetMraidPolicy(MraidPolicy policy) override {
        // The policy is recorded as a yes or no, so policies other than Custom look alike in the
        // record.
        Record("SetMraidPolicy", {{"custom", policy == MraidPolicy::Custom}});
    }
    void SetMraidSupportedVersions(const std::vector<std::string>& versions) override;
    void ServeMediation() override { Record("ServeMediation"); }
    void RequestBid(const BidRequest& request, std::function<void(const BidAnswer&)> onAnswer) override;

private:
    bool isInitialized_ = false;
    Installation<HeaderBidding> installation_{*this};
};

}  // namespace brightmere::services
