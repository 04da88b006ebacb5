/*
 * Keeps one banner loading until an ad arrives, then opens a strip for it as soon as the banner is
 * wanted. Showing and hiding afterwards only switch that strip on and off, so the impression is
 * counted once.
 */
#include "services/local/ads/local_banner.h"

#include "engine/scene/scene_object.h"

namespace brightmere::services {
namespace {

constexpr double RetrySeconds = 10;

}  // namespace

LocalBanner::LocalBanner(LocalAdNetwork& network, Delivery& delivery, Setup setup)
    : network_(network), delivery_(delivery), setup_(std::move(setup)) {
    Load();
}

LocalBanner::~LocalBanner() {
    // The listener given to the network is bound to this object, so open loads must not be
    // answered after it is gone.
    network_.CancelLoads(setup_.adUnitId);
    if (strip_) strip_->GetObject().Destroy();
}

void LocalBanner::SetVisible(bool visible) {
    isWanted_ = visible;
    Refresh();
}

void LocalBanner::Load() {
    network_.Load(AdKind::Banner, setup_.adUnitId, std::bind_front(&LocalBanner::OnLoadEvent, this));
}

void LocalBanner::OnLoadEvent(AdEvent event, const LocalAd& ad) {
    // The listener may hide the banner before it has ever been seen.
    if (event == AdEvent::Loaded) {
        Later(0, [this] { Refresh(); });
    } else {
        Later(RetrySeconds, [this] { Load(); });
    }
    setup_.listener(event, ad);
}

void LocalBanner::Refresh() {
    if (strip_) {
        strip_->GetObject().SetActive(isWanted_);
        return;
    }
    // An ad is taken only while the banner is wanted; otherwise it stays in stock for a later
    // SetVisible.
    const std::optional<LocalAd> ad = isWanted_ ? network_.Take(setup_.adUnitId) : std::nullopt;
    if (!ad) return;
    strip_ = HouseBanner::Open(setup_.position, setup_.topMargin);
    if (!strip_) return;
    strip_->onClicked = [ad = *ad, listener = setup_.listener] {
        LocalAdNetwork::Report(listener, AdEvent::Clicked, ad);
    };
    Later(0, [this, ad = *ad] { network_.CountImpression(ad, setup_.listener); });
}

void LocalBanner::Later(double seconds, std::function<void()> call) {
    // The handle is empty once the banner is destroyed, which turns waiting calls into no-ops.
    delivery_.After(seconds, [life = Handle<Scope>(life_), call = std::move(call)] {
        if (life) call();
    });
}

}  // namespace brightmere::services
