// What the local ad network puts on screen: placeholders in the game's own art, laid out in
// GameRes/Prefabs/Ads. Each is a canvas of its own, above the game's.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "services/ad_mediation.h"

namespace brightmere::services {

/// The kind of the ad that covers the screen.
std::optional<AdKind> FullScreenAdOnScreen();
bool IsBannerOnScreen();

/// An ad on screen. A tap on it leads nowhere, but is reported.
class HouseAd : public Component, public PointerHandler {
public:
    void OnPointerClick(const PointerEvent& /*event*/) override { onClicked(); }

    std::function<void()> onClicked;
};

class HouseBanner final : public HouseAd {
public:
    /// `topMargin` is in pixels. Null when the layout cannot be loaded.
    static HouseBanner* Open(BannerPosition position, float topMargin);
};

/// A full-screen ad. The application is paused from `Open` until the player closes it.
class HouseCard final : public HouseAd {
public:
    static constexpr float InterstitialSeconds = 2;
    static constexpr float VideoSeconds = 5;

    /// Null when the layout cannot be loaded.
    static HouseCard* Open(AdKind kind);

    AdKind Kind() const { return kind_; }
    void OnUpdate() override;

    /// A video has run to its end.
    std::function<void()> onRewarded;
    /// The application resumes right after it.
    std::function<void()> onClosing;

private:
    void ShowCountdown() const;

    AdKind kind_ = AdKind::Interstitial;
    float secondsLeft_ = 0;
};

/// The mediation debugger: a list that is kept up to date. It pauses the application too.
class UnitList final : public Component {
public:
    static void Open(std::function<std::string()> describe);

    void OnUpdate() override;

private:
    std::function<std::string()> describe_;
};

}  // namespace brightmere::services
