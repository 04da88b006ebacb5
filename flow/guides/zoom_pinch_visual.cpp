#include "flow/guides/zoom_pinch_visual.h"

#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/guide_pictures.h"

namespace brightmere {

using namespace GameplayGuideConsts;

namespace {

struct Arrow {
    std::string_view name;
    std::string_view sprite;
    Vec2 rest;
    Vec2 travel;
};

constexpr Vec2 Travel = Vec2::All(UiLayout::Level2ZoomJtTravelPx / std::numbers::sqrt2_v<float>);
constexpr std::array Arrows{Arrow{Hierarchy::ZoomHintJt1Name, ResourcesPath::ZoomHintJt1,
                                  UiLayout::Level2ZoomJt1RestAnchored, Travel},
                            Arrow{Hierarchy::ZoomHintJt2Name, ResourcesPath::ZoomHintJt2,
                                  UiLayout::Level2ZoomJt2RestAnchored, -Travel}};

SceneObject& EnsureZoomPinchRoot(SceneObject& guideRoot) {
    if (SceneObject* existing = guideRoot.Find(Hierarchy::ZoomPinchRootName)) return *existing;
    SceneObject& root = SceneObject::Create(std::string(Hierarchy::ZoomPinchRootName), &guideRoot);
    root.SetSizeDelta({});
    root.SetActive(false);
    return root;
}

SceneObject& EnsureArrow(const Arrow& arrow, SceneObject& pinchRoot) {
    if (SceneObject* loose = pinchRoot.Parent()->Find(arrow.name)) loose->SetParent(&pinchRoot, Keep::Local);
    SceneObject* existing = pinchRoot.Find(arrow.name);
    return existing ? *existing
                    : CreateGuidePicture(arrow.name, pinchRoot, LoadGuideSprite(arrow.sprite)).GetObject();
}

}  // namespace

ZoomPinchVisual::ZoomPinchVisual(SceneObject& guideRoot, SceneObject& hand)
    : _zoomPinchRoot(EnsureZoomPinchRoot(guideRoot)),
      arrows_{EnsureArrow(Arrows[0], Root()), EnsureArrow(Arrows[1], Root())},
      hand_(hand) {}

void ZoomPinchVisual::Play() {
    Stop();
    Root().SetActive(true);
    PlayZoomJtSpreadTweens();
    SetupLevel2ZoomPinchHand();
}

void ZoomPinchVisual::Stop() {
    _zoomJtSpreadLoopTween.Kill();
    _level2HandPinchSpriteLoop.Kill();
    PutArrowsAtRest();
    Root().SetActive(false);
    if (hand_->Parent() != &Root()) return;
    hand_->GetComponent<Image>()->SetSprite(_cachedDefaultHandSprite);
    hand_->SetParent(Root().Parent(), Keep::Local);
    hand_->SetPlacement(handBeforeLevel2_);
    hand_->SetActive(false);
}

void ZoomPinchVisual::PutArrowsAtRest() const {
    for (size_t i = 0; i < Arrows.size(); ++i) {
        SceneObject& arrow = *arrows_[i];
        arrow.SetPlacement({.anchoredPosition = Arrows[i].rest,
                            .sizeDelta = arrow.SizeDelta(),
                            .eulerAngles = arrow.LocalEulerAngles()});
    }
}

void ZoomPinchVisual::PlayZoomJtSpreadTweens() {
    const Sequence spread(Root());
    for (size_t i = 0; i < Arrows.size(); ++i) {
        arrows_[i]->SetActive(true);
        spread.Insert(0, TweenAnchoredPosition(*arrows_[i], Arrows[i].rest + Arrows[i].travel,
                                               UiLayout::Level2ZoomJtSpreadDuration)
                             .SetEase(Ease::InOutSine));
    }
    _zoomJtSpreadLoopTween = spread.AppendCallback([this] { PutArrowsAtRest(); }).SetLoops(LoopForever);
}

void ZoomPinchVisual::SetupLevel2ZoomPinchHand() {
    const Handle<Image> image = hand_->GetComponent<Image>();
    if (!image) return;
    _cachedDefaultHandSprite = image->GetSprite();
    handBeforeLevel2_ = hand_->GetPlacement();
    hand_->SetParent(&Root(), Keep::Local);
    hand_->SetPlacement({.sizeDelta = Vec2::All(UiLayout::HandSize)});
    hand_->SetActive(true);

    const auto show = [image](std::string_view path) {
        return [image, sprite = LoadGuideSprite(path)] {
            if (sprite) image->SetSprite(sprite);
        };
    };
    const auto closeFingers = show(ResourcesPath::HandZoom1);
    closeFingers();
    _level2HandPinchSpriteLoop = Sequence(*image)
                                     .AppendInterval(UiLayout::Level2ZoomHandPinchHalfSeconds)
                                     .AppendCallback(show(ResourcesPath::HandZoom2))
                                     .AppendInterval(UiLayout::Level2ZoomHandPinchHalfSeconds)
                                     .AppendCallback(closeFingers)
                                     .SetLoops(LoopForever)
                                     .SetClock(Clock::Unscaled);
}

}  // namespace brightmere
