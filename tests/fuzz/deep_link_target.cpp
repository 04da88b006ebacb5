// Deep links. Only one of our own scheme is followed, and the campaign that is reported is the one that is
// read back later. Any bytes survive being a campaign's name.
#include "engine/platform/preferences.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/core/url.h"
#include "tests/fuzz/sdk_rig.h"

namespace brightmere::testing {
namespace {

using sdk::AttributionManager;

class DeepLinkTarget final : public SdkRig {
public:
    std::vector<std::string> Seeds() override {
        return {"analysis://authority?campaign=a+b%21&adset=c&ad=d#e",
                "analysis://authority/?campaign=%&ad=1=2", "https://user@example.invalid:1/path?campaign=a"};
    }

    void Run(const std::string& input) override {
        Follow(input);
        if (const auto event = stubs.state.events.find("trafficsource"); event != stubs.state.events.end()) {
            EXPECT_THAT(input, StartsWith("analysis:"));
            const auto reported =
                std::ranges::find(event->second, "campaign", &services::EventParameter::name);
            const auto& campaign = std::get<std::string>(reported->value);
            if (campaign != "null") EXPECT_EQ(AttributionManager::GetCampaign(), campaign);
        } else {
            EXPECT_FALSE(Preferences::HasKey(AttributionManager::DeepLinkKey));
        }
        EXPECT_EQ(sdk::DecodeQuery("campaign=" + sdk::EscapeFormData(input)),
                  (sdk::TextMap{{"campaign", input}}));
    }

private:
    void Follow(const std::string& link) {
        Reset();
        stubs.followLink({link, link});
    }
};

const bool Registered = RegisterTarget<DeepLinkTarget>("deep_link");

}  // namespace
}  // namespace brightmere::testing
