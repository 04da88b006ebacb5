// The adapter of the social network's app events. It also follows the deep link that led to the install.
#pragma once

#include <string>
#include <string_view>

#include "sdk/analytics/analytics_platform.h"

namespace brightmere::services {
struct AppLink;
}

namespace brightmere::sdk {

/// Everything but `Init` does nothing until the service has started.
class FacebookPlatform final : public AnalyticsPlatform {
public:
    void Init(Action onComplete) override;
    void SendEvent(const std::string& eventName, const Value& param) override;
    /// Removes the exclusion key from `parameters` and turns its nulls into empty texts.
    void SendEvent(const std::string& eventName, Dictionary& parameters) override;
    /// The social network is not told of currencies.
    void EarnVirtualCurrency(const std::string&, int, const std::string&, const std::string&) override {}
    void SpendVirtualCurrency(const std::string&, int, const std::string&, const std::string&) override {}

    /// Milestones, each under one of the network's standard event names.
    void SendLevelComplete() const;
    void SendDailyRewardVideoEvent() const;
    void SendDailyInterstitialEvent() const;
    void SendInterstitialShow() const;
    void SendRewardedAdShow() const;
    /// Reports ad revenue as a purchase, when remote configuration asks for that.
    void SendIAAAdEvent(float price) const;

private:
    void InitCallback() const;
    static void FacebookCampaign();
    static void DeepLinkCallback(const services::AppLink& link);

    Action onInitializeComplete;
};

}  // namespace brightmere::sdk
