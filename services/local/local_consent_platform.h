// The consent platform. It shows nothing: the scenario says where the player lives and how they answer.
#pragma once

#include "services/consent_platform.h"
#include "services/local/local_service.h"

namespace brightmere::services {

class LocalConsentPlatform final : public ConsentPlatform, LocalService {
public:
    /// Where the store keeps the TCF values of an answered form.
    static constexpr std::string_view TcfValuesName = "consent.tcf";

    explicit LocalConsentPlatform(LocalContext& context) : LocalService(context, "consent") {}

    void RequestInfoUpdate(Completion onUpdated) override;
    void LoadAndShowFormIfRequired(Completion onDismissed) override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;
    bool CanRequestAds() const override { return region_ == Region::Elsewhere || HasAnswer(); }
    bool IsPrivacyOptionsRequired() const override { return region_ == Region::Gdpr || HasAnswer(); }
    void Reset() override;

private:
    enum class Region { Unknown, Gdpr, Elsewhere };

    bool HasAnswer() const { return !Store().Kept(TcfValuesName).IsNull(); }
    void ShowForm(Completion onDismissed);

    Region region_ = Region::Unknown;
    Installation<ConsentPlatform> installation_{*this};
};

}  // namespace brightmere::services
