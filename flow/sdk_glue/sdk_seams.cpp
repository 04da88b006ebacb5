/*
 * Forwards the game's analytics and rewarded-video interfaces to the static SDK controllers. The
 * two adapters hold no state: a call goes from game code through the installed seam to its
 * controller, and only the item type and the guide flag are converted on the way. One install
 * function puts both adapters in place and also gives text links their page openers.
 */
#include "flow/sdk_glue/sdk_seams.h"

#include "flow/sdk_glue/ad_controller.h"
#include "flow/sdk_glue/analytic_controller.h"
#include "framework/ui/text_link.h"
#include "game/seams/analytics_seam.h"
#include "game/seams/rewarded_ad_seam.h"
#include "sdk/core/privacy_manager.h"

namespace brightmere {
namespace {

class BoardAnalytics final : public AnalyticsSeam {
public:
    void AnalyticLevelStart() override { AnalyticController::AnalyticLevelStart(); }
    void AnalyticLevelEnd(int pass) override { AnalyticController::AnalyticLevelEnd(pass); }
    void AnalyticBoosterGet(ItemType type, int amount, PropFrom from) override {
        AnalyticController::AnalyticBoosterGet(AnalyticController::ToBoosterItemId(type), amount, from);
    }
    void AnalyticBoosterUse(ItemType type) override {
        AnalyticController::AnalyticBoosterUse(AnalyticController::ToBoosterItemId(type));
    }
    void TrackMagicWandGuide(bool dragged) override {
        AnalyticController::TrackGuide(dragged ? GuideId::MagicWand_UseByDrag : GuideId::MagicWand_UseByTap);
    }
};

class BoosterVideos final : public RewardedAdSeam {
public:
    // Nothing is granted here: `onReward` is passed on, and the controller decides whether and
    // when it runs.
    void ShowRewardedAd(std::string_view placement, std::function<void()> onReward) override {
        AdController::ShowRewardedAd(placement, {}, onReward);
    }
};

}  // namespace

void InstallSdkSeams() {
    // Each seam takes over its adapter through the unique pointer, so nothing here keeps one.
    AnalyticsSeam::Install(std::make_unique<BoardAnalytics>());
    RewardedAdSeam::Install(std::make_unique<BoosterVideos>());
    TextLink::SetPageOpeners({.showPrivacyPolicyView = sdk::PrivacyManager::ShowPrivacyPolicyView,
                              .showTermsOfServiceView = sdk::PrivacyManager::ShowTermsOfServiceView});
}

}  // namespace brightmere
