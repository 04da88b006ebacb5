/*
 * Finds or builds the banner, hand, arrow and pinch in the constructor, and afterwards only shows,
 * moves and animates them. PlayHandHintTween and PlayZoomPinch each stop whatever ran before, and
 * the Position methods put the hint in its place. There is a single hand, which the pinch borrows
 * while it plays, so the pinch has to be stopped before the hand can point again.
 */
#include "flow/guides/guide_overlay.h"

#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "flow/guides/gameplay_guide_banner_view.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/guide_pictures.h"
#include "flow/guides/guide_targets.h"
#include "framework/text/l10n.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/level_manager.h"

namespace brightmere {

using namespace GameplayGuideConsts;

namespace {

constexpr float HandPulseScale = 1.08f;
constexpr float ArrowAlpha = 0.85f;
constexpr float ArrowDegrees = -75;

// A banner already under the root wins over the template. A new one is renamed so that a later
// search by name finds it. The result may be null, and then the guide runs without text.
Text* EnsureBanner(SceneObject& root, const LayoutRef& bannerTemplate) {
    SceneObject* banner = root.Find(Hierarchy::BannerRootName);
    if (!banner && bannerTemplate) {
        banner = &bannerTemplate->Instantiate(&root);
        banner->SetName(std::string(Hierarchy::BannerRootName));
    }
    if (!banner) {
        Console::LogWarning(
            "[GameplayGuide] 请为控制器指定横幅模板，或在 GuidePanel 下放置名为 GuideBanner 的实例。");
        return nullptr;
    }
    const auto* view = banner->GetComponent<GameplayGuideBannerView>();
    return view ? view->MessageLabel() : banner->GetComponentInChildren<Text>(Search::IncludeInactive);
}

SceneObject& EnsureHand(SceneObject& root) {
    SceneObject* hand = root.Find(Hierarchy::HandName);
    return hand ? *hand : CreatePointingHand(Hierarchy::HandName, root, UiLayout::HandSize);
}

SceneObject& EnsureArrowPlaceholder(SceneObject& root) {
    if (SceneObject* existing = root.Find(Hierarchy::ArrowPlaceholderName)) return *existing;
    Image& image =
        CreateGuidePicture(Hierarchy::ArrowPlaceholderName, root, LoadGuideSprite(ResourcesPath::HandSprite));
    image.SetAlpha(ArrowAlpha);
    // The placeholder gets a fixed size in place of the sprite's own and starts inactive, so
    // BringToFront passes over it.
    SceneObject& arrow = image.GetObject();
    arrow.SetSizeDelta(Vec2::All(UiLayout::ArrowSize));
    arrow.SetLocalEulerAngles({.z = ArrowDegrees});
    arrow.SetActive(false);
    return arrow;
}

}  // namespace

// The pinch is given the hand, so the hand must be initialised before it.
GuideOverlay::GuideOverlay(SceneObject& guideRoot, const LayoutRef& bannerTemplate)
    : root_(guideRoot),
      _rootCanvasGroup(guideRoot.GetOrAddComponent<CanvasGroup>()),
      _bannerText(EnsureBanner(guideRoot, bannerTemplate)),
      _handRt(EnsureHand(guideRoot)),
      _arrowRt(EnsureArrowPlaceholder(guideRoot)),
      pinch_(guideRoot, *_handRt) {}

void GuideOverlay::ShowRoot(bool visible) {
    root_->SetActive(visible);
    _rootCanvasGroup->SetAlpha(1);
    _rootCanvasGroup->SetBlocksRaycasts(false);
    if (visible) BringToFront();
}

void GuideOverlay::BringToFront() {
    root_->SetAsLastSibling();
    // The order decides what lies on top: the hand is raised after the pinch root. While the pinch
    // has borrowed the hand, the two are no longer siblings, and the same call lifts the hand over
    // the arrows inside the pinch root.
    for (SceneObject* part : {&pinch_.Root(), _handRt.Get(), _arrowRt.Get()}) {
        if (part->ActiveSelf()) part->SetAsLastSibling();
    }
}

void GuideOverlay::ApplyBanner(std::string_view term) {
    if (_bannerText) _bannerText->SetText(L10n::Get(term));
}

void GuideOverlay::KillTweens() {
    _handTween.Kill();
    pinch_.Stop();
}

void GuideOverlay::PlayHandHintTween() {
    // Has to come before the hand is shown: stopping a pinch gives the hand back its parent and
    // sprite but also hides it.
    KillTweens();
    _handRt->SetActive(true);
    _handTween = PulseHand(*_handRt, HandPulseScale, Clock::Scaled);
}

void GuideOverlay::PlayZoomPinch() {
    HidePointers();
    pinch_.Play();
}

void GuideOverlay::HidePointers() {
    KillTweens();
    _handRt->SetActive(false);
    _arrowRt->SetActive(false);
}

void GuideOverlay::SetHandScreenWorld(Vec2 world, Vec2 bias) {
    PlaceAtWorldPoint(*_handRt, world, bias);
}

// Aims at the jewel's cell when it has one, so the hand does not depend on where the jewel itself
// is drawn at that moment.
void GuideOverlay::PositionHandAtJewel(const Jewel& jewel) {
    const SceneObject& target = jewel.CurrentCell() ? jewel.CurrentCell()->GetObject() : jewel.GetObject();
    SetHandScreenWorld(target.WorldPosition(), UiLayout::HandBoardAnchoredBias);
}

void GuideOverlay::PositionHandAtCell(const GameCell& cell) {
    SetHandScreenWorld(cell.GetObject().WorldPosition(), UiLayout::HandBoardAnchoredBias);
}

void GuideOverlay::PositionHandAtBufferFirstRowCenter() {
    // With no open slot in the first row there is no centre, and the hand stays where it was.
    if (const auto center = GuideTargets::BufferFirstRowCenter()) {
        SetHandScreenWorld(*center, UiLayout::HandTrayFirstRowAnchoredBias);
    }
}

void GuideOverlay::PositionZoomPinchAtBoardCenter() {
    const LevelManager* level = LevelManager::Instance();
    if (level && level->boardContainer) PlaceAtWorldPoint(pinch_.Root(), WorldCenter(*level->boardContainer));
}

}  // namespace brightmere
