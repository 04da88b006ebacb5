// The base of the interstitial strategies that work through the ads plug-in. It reads the plug-in's
// callbacks, and makes up for those that never come: a load is given up, and a show counts as failed.
#pragma once

#include <deque>
#include <tuple>

#include "sdk/ads/ads_impl.h"
#include "sdk/ads/base_ads.h"
#include "sdk/ads/interstitial/interstitial_strategy.h"
#include "sdk/core/statics_for_tests.h"

namespace brightmere::sdk {

struct InterstitialSetup {
    std::string baseAdId;
    std::string amazonSlotId;
    std::vector<AdConfigInfo> adsInfoList;
    std::optional<InterLogicConfig::Config> logicConfig;
};

class InterstitialAds : public BaseAds, public InterstitialStrategy {
public:
    /// Unknown names are ignored.
    static void HandleBackgroundCallback(const std::string& function, const std::string& args,
                                         const std::string& args1);

    bool IsInterstitialReady() const final;

protected:
    friend void testing::ResetAds();

    using Text = const std::string&;

    explicit InterstitialAds(const InterstitialSetup& setup);

    static void Log(std::string_view message);
    void SubscribeToPlugin();

    /// An ad or an error whose text could not be read arrives empty, so that a show still ends.
    virtual void OnInterstitialAdLoadedEvent(const SharedAd& ad) = 0;
    virtual void OnInterstitialAdLoadFailedEvent(const std::string& adUnitId, const ZoltAdError& error) = 0;
    virtual void OnInterstitialAdDisplayedEvent(const ZoltAdInfo& ad) = 0;
    virtual void OnInterstitialAdDisplayFailedEvent(const ZoltAdInfo& ad, const ZoltAdError& error) = 0;
    virtual void OnInterstitialAdRevenuePaidEvent(const ZoltAdInfo& ad) = 0;
    /// A frame after the plug-in's callback.
    virtual void OnInterstitialAdHiddenEvent(const ZoltAdInfo& ad) = 0;

    /// Has the plug-in load the unit, and notes since when.
    void StartLoadTask(const std::string& adUnitId);
    /// The loads that have waited too long fail now.
    void CheckLoadingTaskTimeout();

    /// An ad that the plug-in was asked to show, and what it has told of it since.
    struct PluginShow {
        int number = 0;
        /// As the strategy had it at the show call, and as the plug-in told of it once it appeared.
        ZoltAdInfo ad;
        std::string requestKey;
        /// Its "displayed" or its payment has come.
        bool hasAppeared = false;
        /// Its close or its failure has come, or a resume has closed it.
        bool isClosed = false;

        bool IsUp() const { return hasAppeared && !isClosed; }
    };

    /// `ad` is the latest show's from now on: what the plug-in tells of any other ad that it was asked to
    /// show is an earlier show's.
    void BeginShow(const ZoltAdInfo& ad, const std::string& placement);
    /// The show counts as failed unless `CancelDismissTask` follows within a second.
    void ShowInterstitialAds(const ZoltAdInfo& interstitialAd, const std::string& placement,
                             const Dictionary& customData);
    void CancelDismissTask() { ++dismissTaskNumber_; }
    /// A show holds the screen in its own name from its show call, and again whenever its ad appears, until
    /// its close, its failure, the watchdog or the resume that closes it. Here the latest show lets go of it,
    /// and says whether it held it.
    bool ReleaseScreen() { return AdsImpl::AdShown.Release(HolderOfLatest()); }
    bool HoldsScreen() const { return AdsImpl::AdShown.IsHeldBy(HolderOfLatest()); }

    /// Soon after a resume: a show begun by now whose ad has appeared, and has not closed by then, is closed
    /// as its close would close it; the latest one by `CloseAfterResume`. An ad on its way is left to its own
    /// callbacks, and a show begun later to its own resume.
    void CloseShowsSoonAfterResume();
    /// The latest show, closed by a resume, in the order that is the strategy's own.
    virtual void CloseAfterResume(const PluginShow& show) = 0;
    /// The close of a show's ad, under the show's key, for a resume: its result, and the start of the cap.
    void DismissAfterResume(const PluginShow& show) const;
    /// Whether the strategy counts a payment for this ad; one that it does not is ignored, whichever show
    /// it is for.
    virtual bool CountsRevenueOf(const ZoltAdInfo& /*ad*/) const { return true; }
    /// Answers the caller of the show, if it has not been answered yet.
    void RunDismissHandler();

    static inline Signal<Text> mOnInterstitialAdLoadedEvent;
    static inline Signal<Text, Text> mOnInterstitialAdLoadFailedEvent;
    static inline Signal<Text> mOnInterstitialAdDisplayedEvent;
    static inline Signal<Text, Text> mOnInterstitialAdDisplayFailedEvent;
    static inline Signal<Text> mOnInterstitialAdHiddenEvent;
    static inline Signal<Text> mOnInterstitialAdRevenuePaidEvent;
    static inline Signal<Text> mOnInterstitialAdClickedEvent;

    Action onDismissHandler;
    std::optional<InterLogicConfig::Config> logicConfig;

private:
    ShownAds::Holder HolderOf(const PluginShow& show) const { return {this, show.number}; }
    ShownAds::Holder HolderOfLatest() const { return {this, shows_.empty() ? 0 : shows_.back().number}; }

    /// Whether the plug-in has told `callback` of this ad before. Each counts once; an ad that could not be
    /// read cannot be told from another, and always counts.
    bool IsRepeated(std::string_view callback, const ZoltAdInfo& ad);
    static bool IsOf(const PluginShow& show, const ZoltAdInfo& ad) {
        return show.ad.adUnitId == ad.adUnitId && show.ad.cacheTime == ad.cacheTime;
    }
    /// The show of `ad`; the latest one for an ad that cannot be read or that no show has, and null before
    /// the first show.
    PluginShow* ShowOf(const ZoltAdInfo& ad);
    /// Whether what the plug-in tells of the show is past the strategy: the show is an earlier one, whose
    /// watchdog has let the caller go and which the plug-in has got to only since, or it has closed.
    bool IsPast(const PluginShow* show) const { return show && (show != &shows_.back() || show->isClosed); }
    /// Its ad is on screen, and holds it.
    void Appear(PluginShow& show, const ZoltAdInfo& ad);
    void Close(PluginShow& show);
    /// What the plug-in tells of a past show counts for that show alone: its failure, impression and close
    /// are reported with its own key, and its close starts the cap, while the show that is up now keeps its
    /// place, its caller and its key. After its close it holds nothing, and only a payment still counts.
    void TakePastNews(std::string_view callback, PluginShow& show, const ZoltAdInfo& ad,
                      const ZoltAdError& error = {});
    /// The shows numbered up to `lastBegun` that are up, closed.
    void CloseShowsAfterResume(int lastBegun);
    void OnLoadedText(Text json);
    void OnLoadFailedText(Text adUnitId, Text errorJson);
    static bool IsLoadTimeOut(CalendarTime loadStartTime);
    void CancelTheLoadTask(const std::string& unitId);
    void StartDismissTask(Action task);
    void DismissTask(const ZoltAdInfo& interstitialAd, const std::string& placement, ShownAds::Holder holder);

    /// When each unanswered load began.
    std::map<std::string, CalendarTime> loadingAdTimeDict;
    /// The show callbacks of the latest ads, by name, unit and cache time.
    std::deque<std::tuple<std::string_view, std::string, int64_t>> heardCallbacks_;
    /// The latest shows, oldest first.
    std::deque<PluginShow> shows_;
    int showCount_ = 0;
    /// Only the watchdog of this number may act. A handle would not do: it arrives a frame after the show
    /// call, possibly later than the callback that has to cancel it.
    int dismissTaskNumber_ = 0;
};

}  // namespace brightmere::sdk
