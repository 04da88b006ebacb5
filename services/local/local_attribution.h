// Attribution, as a writer of the journal. An install is organic unless the scenario names its campaign.
#pragma once

#include "services/attribution.h"
#include "services/local/local_service.h"

namespace brightmere::services {

// The listeners are kept as members and read when an answer arrives, so one that is replaced in
// the meantime gets no call.
class LocalAttribution final : public Attribution, LocalService {
public:
    explicit LocalAttribution(LocalContext& context) : LocalService(context, "attribution") {}

    // Hears about Start only; events have the listener below.
    void SetRequestResponseListener(ResponseListener listener) override {
        onRequestResponse_ = std::move(listener);
    }
    void SetInAppResponseListener(ResponseListener listener) override {
        onInAppResponse_ = std::move(listener);
    }
    void SetDebug(bool isDebug) override { Record("SetDebug", {{"debug", isDebug}}); }
    void Init(const std::string& devKey, const std::string& appId, ConversionDataListener listener) override;
    void EnableTcfDataCollection(bool enabled) override;
    void SetAdditionalData(const TextMap& data) override;
    void Start() override;

    // Empty until Init has fetched the id from the store.
    std::string UserId() const override { return userId_; }
    void SendEvent(const std::string& name, const TextMap& values) override;
    void LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) override;
    // Records that the call was made but not the token, which the journal must never hold.
    void UpdateUninstallToken(const std::string& /*token*/) override { Record("UpdateUninstallToken"); }

private:
    std::string TakeConversionData();

    std::string userId_;
    // Replaced as a whole by each Init.
    ConversionDataListener listener_;
    ResponseListener onRequestResponse_;
    ResponseListener onInAppResponse_;
    // Declared last, so it is destroyed before the listeners and the user id.
    Installation<Attribution> installation_{*this};
};

}  // namespace brightmere::services
