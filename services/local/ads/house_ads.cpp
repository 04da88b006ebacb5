/*
 * Puts placeholder ads on screen by instantiating a layout as a canvas and attaching a component
 * to it. The full-screen card and the unit list cover the application until their Close button is
 * clicked, while a banner leaves it running. The components refresh their texts in OnUpdate and
 * report through callbacks that are called without a test, so whoever opens an ad must set them
 * before the player or the countdown can trigger them.
 */
#include "services/local/ads/house_ads.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/assets/asset_system.h"
#include "engine/platform/localization.h"
#include "engine/runtime/application.h"
#include "engine/runtime/screen.h"
#include "engine/runtime/time.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace brightmere::services {
namespace {

constexpr float ReferenceAspect = 9.0f / 16;

// The layout must hold a T at `path`; only the assert checks this.
template <class T>
T& Part(SceneObject& root, std::string_view path) {
    SceneObject* object = root.Find(path);
    assert(object && object->GetComponent<T>() && "the ad's layout lacks a part");
    return *object->GetComponent<T>();
}

/// At the scale of the game's own canvas, with its child "Safe" over the screen's safe area.
SceneObject* OpenCanvas(std::string_view address) {
    AssetPackage* package = AssetSystem::DefaultPackage();
    const LayoutRef layout = package ? package->LoadAssetSync(address).AssetObject<Layout>() : nullptr;
    if (!layout) return nullptr;

    SceneObject& root = layout->Instantiate(nullptr);
    const Vec2 screen = Screen::Size();
    const Rect safe = Screen::SafeArea();
    // A 1080 by 2400 screen has the aspect 0.45, below 0.5625, and passes 0 to match the width; a
    // 3:4 tablet has 0.75 and passes 1 to match the height.
    root.GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(screen.x / screen.y < ReferenceAspect ? 0 : 1);
    // Anchors are fractions of the screen: a safe area from 120 to 2280 on a height of 2400 gives
    // 0.05 and 0.95. The sides keep the full width.
    root.Find("Safe")->SetAnchors({0, safe.min.y / screen.y}, {1, safe.max.y / screen.y});
    return &root;
}

/// Covers the application with `root` until its button "Close" is clicked.
void CoverUntilClosed(SceneObject& root, std::function<void()> onClosing = {}) {
    Part<Button>(root, "Safe/Close").onClick.Subscribe(root, [&root, onClosing = std::move(onClosing)] {
        // Hidden before onClosing runs, so that FullScreenAdOnScreen no longer counts this card by
        // then. The cover is lifted last, which keeps the application paused during the callback.
        // As onClosing still reads the card after Destroy, the object has to survive until the
        // handler returns.
        root.SetActive(false);
        root.Destroy();
        if (onClosing) onClosing();
        Application::SetCover(nullptr);
    });
    Application::SetCover(&root);
}

std::string_view LayoutOf(AdKind kind) {
    if (kind == AdKind::Rewarded) return "AdRewardedCard";
    return kind == AdKind::AppOpen ? "AdAppOpenCard" : "AdInterstitialCard";
}

std::string RewardText(int secondsLeft) {
    if (secondsLeft == 0) return Localization::Translate("k_ad_reward_earned").value_or("");
    // The format is a translation known only at run time, hence fmt::runtime. Without one, the
    // bare number is shown.
    return fmt::format(fmt::runtime(Localization::Translate("k_ad_reward_in_format").value_or("{0}")),
                       secondsLeft);
}

}  // namespace

std::optional<AdKind> FullScreenAdOnScreen() {
    std::optional<AdKind> kind;
    Scene::Current().ForEachComponent<HouseCard>([&](const HouseCard& card) {
        if (card.IsActiveAndEnabled()) kind = card.Kind();
    });
    return kind;
}

bool IsBannerOnScreen() {
    bool found = false;
    Scene::Current().ForEachComponent<HouseBanner>(
        [&](const HouseBanner& banner) { found = found || banner.IsActiveAndEnabled(); });
    return found;
}

HouseBanner* HouseBanner::Open(BannerPosition position, float topMargin) {
    SceneObject* root = OpenCanvas("AdBanner");
    if (!root) return nullptr;
    // At the bottom the strip stays as the layout places it. Otherwise anchors and pivot share one
    // height, so that the strip hangs from the top edge or is centred.
    if (position != BannerPosition::BottomCenter) {
        const bool isTop = position == BannerPosition::TopCenter;
        const float height = isTop ? 1 : 0.5f;
        SceneObject& strip = *root->Find("Safe/Strip");
        strip.SetAnchors({0, height}, {1, height});
        strip.SetPivot({0.5f, height});
        // Converts pixels to canvas units: a margin of 60 at a scale factor of 1.5 moves the strip
        // 40 units down.
        strip.SetAnchoredPosition({0, -topMargin / root->GetComponent<Canvas>()->ScaleFactor()});
    }
    return &root->AddComponent<HouseBanner>();
}

HouseCard* HouseCard::Open(AdKind kind) {
    SceneObject* root = OpenCanvas(LayoutOf(kind));
    if (!root) return nullptr;
    auto& card = root->AddComponent<HouseCard>();
    card.kind_ = kind;
    // An app-open ad keeps 0 seconds and so has no countdown.
    if (kind == AdKind::Interstitial) card.secondsLeft_ = InterstitialSeconds;
    if (kind == AdKind::Rewarded) card.secondsLeft_ = VideoSeconds;
    // Drawn once here so that an interstitial's Close button is disabled before the first update.
    card.ShowCountdown();
    CoverUntilClosed(*root, [&card] { card.onClosing(); });
    return &card;
}

void HouseCard::OnUpdate() {
    if (secondsLeft_ <= 0) return;
    // Clamping to 0 makes the test above end all later updates, so the reward is reported once. A
    // video closed earlier never gets this far and earns nothing.
    secondsLeft_ = std::max(secondsLeft_ - Time::UnscaledDeltaTime(), 0.0f);
    ShowCountdown();
    if (secondsLeft_ <= 0 && kind_ == AdKind::Rewarded) onRewarded();
}

void HouseCard::ShowCountdown() const {
    SceneObject& root = GetObject();
    // Rounds up, so that 0.2 seconds still show as 1 and 0 appears only when the time has run out.
    // Only then can an interstitial be closed.
    const auto seconds = static_cast<int>(std::ceil(secondsLeft_));
    if (kind_ == AdKind::Interstitial) {
        Part<Button>(root, "Safe/Close").SetInteractable(seconds == 0);
        Part<Text>(root, "Safe/Wait/Seconds").SetText(std::to_string(seconds));
        root.Find("Safe/Wait")->SetActive(seconds > 0);
    } else if (kind_ == AdKind::Rewarded) {
        Part<Text>(root, "Safe/Reward/Status").SetText(RewardText(seconds));
        // With 2 of 5 seconds left, the bar is filled to 1 - 2 / 5 = 0.6.
        root.Find("Safe/Reward/Track/Travel/Fill")->SetAnchors({0, 0}, {1 - secondsLeft_ / VideoSeconds, 1});
    }
}

void UnitList::Open(std::function<std::string()> describe) {
    SceneObject* root = OpenCanvas("AdUnitList");
    if (!root) return;
    root->AddComponent<UnitList>().describe_ = std::move(describe);
    CoverUntilClosed(*root);
}

void UnitList::OnUpdate() {
    // Asks for the text anew on each update, so whatever `describe` refers to must live as long as
    // the list is open.
    Part<Text>(GetObject(), "Safe/Panel/Units").SetText(describe_());
}

}  // namespace brightmere::services
