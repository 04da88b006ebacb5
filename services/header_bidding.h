// Header bidding: a bid that is fetched first, and then handed to the mediation along with a load.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/ad_mediation.h"
#include "services/value.h"

namespace brightmere::services {

struct BidRequest {
    AdKind kind = AdKind::Banner;
    std::string slotId;
    /// In points; an interstitial has no size.
    int width = 0;
    int height = 0;
};

struct BidAnswer {
    bool succeeded = false;
    /// The bid or the error, in the form that the mediation takes.
    Value payload;
    std::string errorText;
};

class HeaderBidding {
public:
    enum class MraidPolicy { AutoDetect, Custom };

    virtual ~HeaderBidding() = default;

    /// Throws when the service cannot start.
    virtual void Initialize(const std::string& appId) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void EnableLogging(bool enabled) = 0;
    virtual void SetMraidPolicy(MraidPolicy policy) = 0;
    virtual void SetMraidSupportedVersions(const std::vector<std::string>& versions) = 0;
    /// Declares the mediation as the network that the bids are for.
    virtual void ServeMediation() = 0;

    /// The request is released once it has been answered.
    virtual void RequestBid(const BidRequest& request, std::function<void(const BidAnswer&)> onAnswer) = 0;
};

}  // namespace brightmere::services
