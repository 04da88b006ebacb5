// The ads plug-in as installed before it, but it treats the interstitials' callbacks as a real network may:
// it holds some back until the test lets them go, so that they come after others, drops some, and repeats
// some. It is the plug-in's counterpart of the rearranging mediation.
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "services/ads_plugin.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::testing {

class RearrangingPlugin final : public services::ZoltMaxAdsManager,
                                services::ZoltMaxAdsManager::ZoltBackgroundCallback {
public:
    using Callback = services::ZoltMaxAdsManager::ZoltBackgroundCallback;
    enum class Treatment { Hold, Drop, Repeat };

    RearrangingPlugin() : inner_(*services::Find<services::ZoltMaxAdsManager>()) {}

    /// The interstitial callback of that name, for the ads of `unit`, or of every unit with "*": "loaded",
    /// "loadFailed", "displayed", "displayFailed", "revenuePaid", "clicked" or "hidden".
    void Treat(const std::string& unit, const std::string& callback, Treatment treatment) {
        treatments_[{unit, callback}].insert(treatment);
    }
    /// Delivers what has been held, in the order in which it came, and holds nothing more.
    void Release() {
        for (auto& [key, treatments] : treatments_) treatments.erase(Treatment::Hold);
        for (const auto& deliver : std::exchange(held_, {})) deliver();
    }

    void initialize(bool verboseLogging, Callback& callback) override {
        callback_ = &callback;
        inner_.initialize(verboseLogging, *this);
    }
    void createBanner(const std::string& adUnitId, const std::string& slotId, int32_t position,
                      const std::string& margins) override {
        inner_.createBanner(adUnitId, slotId, position, margins);
    }
    void showBanner() override { inner_.showBanner(); }
    void hideBanner() override { inner_.hideBanner(); }
    void destroyBanner() override { inner_.destroyBanner(); }
    void setCustomData(const std::string& customData) override { inner_.setCustomData(customData); }
    void setAmazonSlotId(const std::string& id) override { inner_.setAmazonSlotId(id); }
    void loadInterstitialMaxAds(const std::string& adUnitId, const std::string& slotId) override {
        inner_.loadInterstitialMaxAds(adUnitId, slotId);
    }
    void destroyLoadingInterstitial(const std::string& adUnitId) override {
        inner_.destroyLoadingInterstitial(adUnitId);
    }
    bool isInterstitialReady() const override { return inner_.isInterstitialReady(); }
    void showInterstitial(const std::string& adUnitId, int64_t cacheTime, const std::string& placement,
                          const std::string& customData) override {
        inner_.showInterstitial(adUnitId, cacheTime, placement, customData);
    }
    void destroyInterstitial(const std::string& adUnitId, int64_t cacheTime) override {
        inner_.destroyInterstitial(adUnitId, cacheTime);
    }

private:
    void onEvent(const std::string& function, const std::string& args) override {
        Rearrange(function, UnitOf(args), [this, function, args] { callback_->onEvent(function, args); });
    }
    void onEvent(const std::string& function, const std::string& args, const std::string& args1) override {
        const bool isLoad = function == services::PluginCallback::InterstitialLoadFailed;
        Rearrange(function, isLoad ? args : UnitOf(args),
                  [this, function, args, args1] { callback_->onEvent(function, args, args1); });
    }

    /// Empty when the text cannot be read, so that only the treatments of every unit apply.
    static std::string UnitOf(const std::string& adJson) {
        return services::ParseJsonObject(adJson).value_or(services::Dictionary()).Get("adUnitId").Text();
    }

    /// The short name of an interstitial callback; empty for the banner's.
    static std::string ShortName(std::string_view function) {
        using namespace services::PluginCallback;
        constexpr std::array<std::pair<std::string_view, const char*>, 7> Names{{
            {InterstitialLoaded, "loaded"},
            {InterstitialLoadFailed, "loadFailed"},
            {InterstitialDisplayed, "displayed"},
            {InterstitialDisplayFailed, "displayFailed"},
            {InterstitialRevenuePaid, "revenuePaid"},
            {InterstitialClicked, "clicked"},
            {InterstitialHidden, "hidden"},
        }};
        for (const auto& [name, shortName] : Names) {
            if (name == function) return shortName;
        }
        return {};
    }

    void Rearrange(std::string_view function, const std::string& unit, const std::function<void()>& deliver) {
        const std::string callback = ShortName(function);
        std::set<Treatment> treatments;
        for (const std::string& key : {unit, std::string("*")}) {
            if (const auto found = treatments_.find({key, callback}); found != treatments_.end())
                treatments.insert(found->second.begin(), found->second.end());
        }
        if (treatments.contains(Treatment::Drop)) return;
        for (int time = treatments.contains(Treatment::Repeat) ? 2 : 1; time > 0; --time) {
            if (treatments.contains(Treatment::Hold)) {
                held_.push_back(deliver);
            } else {
                deliver();
            }
        }
    }

    services::ZoltMaxAdsManager& inner_;
    Callback* callback_ = nullptr;
    std::map<std::pair<std::string, std::string>, std::set<Treatment>> treatments_;
    std::vector<std::function<void()>> held_;
    services::Installation<services::ZoltMaxAdsManager> installation_{*this};
};

}  // namespace brightmere::testing
