/*
 * Stands between the game and the one ads implementation, which Initialize creates and this code
 * owns. Show calls pass through checks first: interstitials may be blocked by remote
 * configuration, and requests made before the implementation is ready are reported as refused and
 * return false. Reward callbacks are wrapped so that ClearRewardHandler can silence those still
 * pending. The state is static and shared by all callers, without a lock.
 */
#include "sdk/ads/ad_manager.h"

#include <algorithm>
#include <utility>

#include "engine/platform/preference_counter.h"
#include "sdk/ads/ad_records.h"
#include "sdk/ads/events/ad_events.h"
#include "sdk/ads/zoltamo_max_ads_impl.h"
#include "sdk/analytics/attribution_manager.h"
#include "sdk/core/firebase_remote_config.h"
#include "sdk/core/record_reader.h"
#include "sdk/core/statics_for_tests.h"

namespace brightmere::sdk {
namespace {

using BlockList = std::vector<AdBlock>;

std::unique_ptr<AdsImpl> adsImpl;
// The parsed remote configuration, filled by the first call of ShouldBlockAd that finds entries in
// it.
BlockList blockList;
/// Counts the calls of `ClearRewardHandler`: a handler kept before the latest hears nothing more.
int clearedHandlers = 0;

/// Reports the request as refused when it has not.
bool HasStartedFor(AdFormat format, const std::string& placement) {
    if (AdManager::IsInitialized()) return true;
    if (format != AdFormat::APPOPEN) SendEmptyTrigger(format, placement);
    SendRefusedShow(format, placement, AdResult::NotInitialize);
    return false;
}

}  // namespace

void AdManager::Initialize(std::shared_ptr<AdSdkConfig> adConfig) {
    // A second call is ignored along with its configuration.
    if (adsImpl) return;
    adsImpl = std::make_unique<ZoltamoMaxAdsImpl>();
    adsImpl->Initialize(std::move(adConfig));
}

bool AdManager::IsInited() {
    return adsImpl != nullptr;
}

// Stricter than IsInited, which is true as soon as the implementation exists, even while that is
// still starting up.
bool AdManager::IsInitialized() {
    return adsImpl && adsImpl->IsInitialized();
}

bool AdManager::ShowInterstitial(const std::string& placement, const Dictionary& customData,
                                 Action onDismissHandler, float delay) {
    // The block is checked first, so a blocked request sends no refused-show event, and it uses up
    // one block even before the ads have started.
    if (ShouldBlockAd() || !HasStartedFor(AdFormat::INTER, placement)) return false;
    return adsImpl->ShowInterstitial(placement, customData, std::move(onDismissHandler), delay);
}

bool AdManager::ShowAppOpenInterstitial(const std::string& placement, const Dictionary& customData,
                                        Action onDismissHandler, float delay) {
    if (ShouldBlockAd() || !HasStartedFor(AdFormat::INTER, placement)) return false;
    return adsImpl->ShowAppOpenInterstitial(placement, customData, std::move(onDismissHandler), delay);
}

// Not a plain query: a true answer adds one to the stored count, so it should be asked once per
// request. With a block_num of 3, a matching campaign is blocked at counts 0, 1 and 2, and the
// fourth request goes through.
bool AdManager::ShouldBlockAd() {
    const std::string text = FirebaseRemoteConfig::GetStringValue(RemoteKeys::inter_block_config, "");
    if (text.empty()) return false;
    // A list with entries is kept from then on; text that yields none is parsed again at the next
    // call.
    if (blockList.empty())
        blockList =
            RecordReader::TryParse<BlockList>(text, RemoteKeys::inter_block_config).value_or(BlockList());

    const std::string campaign = AttributionManager::GetCampaign();
    const int blockedSoFar = Preferences::GetInt(AdConst::ZOLT_BLOCK_INTERSTITIAL);
    const bool isBlocked = std::ranges::any_of(blockList, [&](const AdBlock& block) {
        // An entry without a campaign matches nobody; otherwise it would match a player whose
        // campaign is empty too. All entries are measured against the same count.
        return !block.campaign.empty() && block.campaign == campaign && blockedSoFar < block.block_num;
    });
    if (isBlocked) IncrementPreference(AdConst::ZOLT_BLOCK_INTERSTITIAL);
    return isBlocked;
}

bool AdManager::IsRewardAdReady() {
    return IsInitialized() && adsImpl->IsRewardedAvailable();
}

bool AdManager::ShowRewardedAd(const std::string& placement, const RewardList& rewardList,
                               const Dictionary& customData, RewardCallback rewardHandler) {
    if (!HasStartedFor(AdFormat::REWARDED, placement)) return false;
    return adsImpl->ShowRewardedVideo(placement, rewardList, customData,
                                      VideoCallback(std::move(rewardHandler)));
}

RewardCallback AdManager::VideoCallback(RewardCallback videoSuccessAction) {
    // The wrapper remembers the count at the time of the request. If it was made at 2 and
    // ClearRewardHandler has since raised the count to 3, the result is dropped; wrappers made
    // afterwards hold 3 and work. A missing handler is simply not called.
    return [videoSuccessAction = std::move(videoSuccessAction), kept = clearedHandlers](bool isSuccess) {
        if (videoSuccessAction && kept == clearedHandlers) videoSuccessAction(isSuccess);
    };
}

void AdManager::ClearRewardHandler() {
    ++clearedHandlers;
}

bool AdManager::ShowAppOpenAd(const std::string& placement, const Dictionary& customData,
                              Action onDismissHandler) {
    if (!HasStartedFor(AdFormat::APPOPEN, placement)) return false;
    return adsImpl->ShowAppOpenAd(placement, customData, std::move(onDismissHandler));
}

bool AdManager::IsAdShown() {
    return adsImpl && AdsImpl::AdShown;
}

void AdManager::ShowBanner() {
    // Recorded before the check, so that a wish expressed before the ads are ready is not lost.
    AdsImpl::IsBannerShown = true;
    if (IsInitialized() && adsImpl->IsBannerEnabled()) adsImpl->ShowBanner();
}

void AdManager::HideBanner() {
    AdsImpl::IsBannerShown = false;
    // Unlike showing, hiding does not ask whether banners are enabled.
    if (IsInitialized()) adsImpl->HideBanner();
}

void AdManager::SetBannerCustomData(const Dictionary& customData) {
    if (IsInitialized()) adsImpl->SetBannerCustomData(customData);
}

bool AdManager::IsBannerLoaded() {
    return adsImpl && adsImpl->IsBannerLoaded();
}

namespace testing {

void ResetAdManager() {
    // Without an implementation, Initialize takes effect again.
    adsImpl.reset();
    blockList = {};
    clearedHandlers = 0;
}

}  // namespace testing

}  // namespace brightmere::sdk
