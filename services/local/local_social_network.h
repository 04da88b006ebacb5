// The social network, as a writer of the journal. The scenario supplies the deep link.
#pragma once

#include "services/local/local_service.h"
#include "services/social_network.h"

namespace brightmere::services {

// Its only changing state is the outcome of Init; the other calls go to the journal, the scenario
// or the application. LocalService is a private base, so callers reach only the interface.
class LocalSocialNetwork final : public SocialNetwork, LocalService {
public:
    explicit LocalSocialNetwork(LocalContext& context) : LocalService(context, "socialNetwork") {}

    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHide) override;
    // Follows the latest answer to Init, so it stays false while none has arrived and turns false
    // again if a repeated Init fails.
    bool IsInitialized() const override { return isInitialized_; }
    std::string AppId() const override;
    void ActivateApp() override { Record("ActivateApp"); }
    void FetchDeferredAppLink(std::function<void(const AppLink&)> onFetched) override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Dictionary& parameters) override;
    void LogPurchase(float amount, const std::string& currency, const Dictionary& parameters) override;

private:
    bool isInitialized_ = false;
    // Declared last, so that the service is withdrawn before its other members are destroyed.
    Installation<SocialNetwork> installation_{*this};
};

}  // namespace brightmere::services
