/*
 * Gates banners and interstitials by the stored level and the remote configuration, then passes
 * requests to the ad manager. When it accepts an interstitial or a rewarded ad, BlockScreen puts
 * up a panel and a timer to take it down. Interstitials may follow a threshold of the player's
 * campaign; banners follow the common one.
 */
#include "flow/sdk_glue/ad_controller.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "flow/sdk_glue/remote_controller.h"
#include "framework/data/data_manager.h"
#include "framework/text/l10n.h"
#include "framework/ui/ui_manager.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/core/status_manager.h"

namespace brightmere {
namespace {

constexpr float InterstitialDelaySeconds = 0.5f;
// Longer than the delay above, so the cover is still up when the interstitial is due: 0.6 against
// 0.5 seconds.
constexpr float InterstitialBlockSeconds = 0.6f;
constexpr float RewardedBlockSeconds = 0.3f;

void BlockScreen(float seconds) {
    UIManager::Instance().ShowUI(UIData::AdLoadPanel);
    sdk::StatusManager::Invoke([] { UIManager::Instance().CloseUI(UIData::AdLoadPanel); }, seconds);
}

/// The level after which interstitials begin, if the player's campaign has its own.
std::optional<int64_t> CampaignInterAdLevel() {
    const std::string campaign = sdk::AttributionManager::GetCampaign();
    const std::string text = RemoteController::InterAdLevelByCampaign();
    // The text search saves a parse when the name occurs nowhere. It also matches part of a longer
    // name, so the parsed keys decide below.
    if (campaign.empty() || text.find(campaign) == std::string::npos) return std::nullopt;

    // With exceptions turned off, malformed text gives a discarded value, which is not an object.
    // A single value that is not a whole number rejects the whole table, so the `get` below cannot
    // meet a wrong type.
    const auto levels = nlohmann::json::parse(text, nullptr, false);
    if (!levels.is_object() || !std::ranges::all_of(levels, &nlohmann::json::is_number_integer)) {
        Console::LogWarning(fmt::format("{} is ignored: it is not a JSON object of whole numbers",
                                        RemoteController::inter_ad_level_by_campaign));
        return std::nullopt;
    }
    if (!levels.contains(campaign)) return std::nullopt;
    return levels.at(campaign).get<int64_t>();
}

}  // namespace

void AdController::ShowBanner(bool status) {
    if (!status) return sdk::AdManager::HideBanner();
    if (IsBannerAvailable()) sdk::AdManager::ShowBanner();
}

bool AdController::IsBannerAvailable() {
    // The threshold itself counts here but not for interstitials: with 6 for both, level 6 has a
    // banner and interstitials begin at level 7.
    return DataManager::LevelId() >= RemoteController::InterAdLevel() && !IsRemoveBanner();
}

bool AdController::IsRemoveBanner() {
    return !RemoteController::BannerEnable();
}

bool AdController::IsInterAdAvailable() {
    return CampaignInterAdLevel().value_or(RemoteController::InterAdLevel()) < DataManager::LevelId();
}

bool AdController::ShowInterAd(std::string_view placement, const sdk::Action& callback) {
    // The level is checked first, so below the threshold the ad manager is not asked at all.
    const bool coming = IsInterAdAvailable() && sdk::AdManager::ShowInterstitial(
                                                    std::string(placement), {}, {}, InterstitialDelaySeconds);
    if (coming) BlockScreen(InterstitialBlockSeconds);
    if (callback) callback();
    return coming;
}

void AdController::ShowRewardedAd(std::string_view placement, const sdk::RewardList& rewardDic,
                                  const sdk::Action& rewardHandler, const sdk::Action& failureHandler) {
    // Both outcomes go through this one function, whether the ad manager calls it with the result
    // or the refusal below calls it with false. It holds copies of the handlers, since it can run
    // after this call has returned.
    const auto answer = [rewardHandler, failureHandler](bool rewarded) {
        if (const sdk::Action& handler = rewarded ? rewardHandler : failureHandler) handler();
    };
    if (sdk::AdManager::ShowRewardedAd(std::string(placement), rewardDic, {}, answer))
        return BlockScreen(RewardedBlockSeconds);
    UIManager::Instance().ShowToast(L10n::Get("k_toast_ad_not_available"));
    answer(false);
}

}  // namespace brightmere
