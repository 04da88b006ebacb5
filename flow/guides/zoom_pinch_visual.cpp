/*
 * Shows the zoom gesture as two arrows that move apart and a hand that alternates between two
 * pictures, each in an endless loop of its own. The hand belongs to the guide root: Play moves it
 * under the pinch root and changes its picture, and Stop undoes that. Play begins with Stop, so it
 * can be called again while the gesture is running.
 */
#include "flow/guides/zoom_pinch_visual.h"

#include <numbers>
#include <utility>

#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/guides/guide_pictures.h"

namespace brightmere {

using namespace GameplayGuideConsts;

namespace {

/// Up and to the right.
constexpr Vec2 Travel = Vec2::All(UiLayout::Level2ZoomJtTravelPx / std::numbers::sqrt2_v<float>);

// A new root has zero size and stays inactive until Play.
SceneObject& EnsureZoomPinchRoot(SceneObject& guideRoot) {
    if (SceneObject* existing = guideRoot.Find(Hierarchy::ZoomPinchRootName)) return *existing;
    SceneObject& root = SceneObject::Create(std::string(Hierarchy::ZoomPinchRootName), &guideRoot);
    root.SetSizeDelta({});
    root.SetActive(false);
    return root;
}

SceneObject& EnsureArrow(std::string_view name, std::string_view sprite, SceneObject& pinchRoot) {
    // An arrow lying directly under the guide root is first moved into the pinch root, where the
    // search below then finds it, so no second one is made.
    if (SceneObject* loose = pinchRoot.Parent()->Find(name)) loose->SetParent(&pinchRoot, Keep::Local);
    SceneObject* existing = pinchRoot.Find(name);
    return existing ? *existing : CreateGuidePicture(name, pinchRoot, LoadGuideSprite(sprite)).GetObject();
}

// The current size and rotation are passed back in, because placement fields that are not named
// take their defaults.
void PutAtRest(SceneObject& arrow, Vec2 rest) {
    arrow.SetPlacement(
        {.anchoredPosition = rest, .sizeDelta = arrow.SizeDelta(), .eulerAngles = arrow.LocalEulerAngles()});
}

Tween Spread(SceneObject& arrow, Vec2 to) {
    arrow.SetActive(true);
    return TweenAnchoredPosition(arrow, to, UiLayout::Level2ZoomJtSpreadDuration).SetEase(Ease::InOutSine);
}

}  // namespace

// Both arrows are looked up under Root(), so the pinch root has to be initialised before them.
ZoomPinchVisual::ZoomPinchVisual(SceneObject& guideRoot, SceneObject& hand)
    : _zoomPinchRoot(EnsureZoomPinchRoot(guideRoot)),
      _zoomJt1Rt(EnsureArrow(Hierarchy::ZoomHintJt1Name, ResourcesPath::ZoomHintJt1, Root())),
      _zoomJt2Rt(EnsureArrow(Hierarchy::ZoomHintJt2Name, ResourcesPath::ZoomHintJt2, Root())),
      hand_(hand) {}

void ZoomPinchVisual::Play() {
    // Besides ending the old loops, this gives the hand its ordinary picture back. Otherwise a
    // second Play would remember a pinch picture as the default.
    Stop();
    Root().SetActive(true);
    PlayZoomJtSpreadTweens();
    SetupLevel2ZoomPinchHand();
}

void ZoomPinchVisual::Stop() {
    // The loops end before the hand is returned, so no later callback can change its picture
    // again. With no pinch running, ReturnHand does nothing.
    _zoomJtSpreadLoopTween.Kill();
    _level2HandPinchSpriteLoop.Kill();
    ReturnHand();
    PutArrowsAtRest();
    Root().SetActive(false);
}

void ZoomPinchVisual::PutArrowsAtRest() const {
    PutAtRest(*_zoomJt1Rt, UiLayout::Level2ZoomJt1RestAnchored);
    PutAtRest(*_zoomJt2Rt, UiLayout::Level2ZoomJt2RestAnchored);
}

// Both arrows move at the same time in opposite directions, then jump back to rest for the next
// round. Travel splits the distance over both axes: 100 would become about 70.7 right and 70.7 up,
// which is 100 along the diagonal. The callback captures this, so the object must stay in place
// while the loop runs.
void ZoomPinchVisual::PlayZoomJtSpreadTweens() {
    _zoomJtSpreadLoopTween = Sequence(Root())
                                 .Append(Spread(*_zoomJt1Rt, UiLayout::Level2ZoomJt1RestAnchored + Travel))
                                 .Join(Spread(*_zoomJt2Rt, UiLayout::Level2ZoomJt2RestAnchored - Travel))
                                 .AppendCallback([this] { PutArrowsAtRest(); })
                                 .SetLoops(LoopForever);
}

void ZoomPinchVisual::SetupLevel2ZoomPinchHand() {
    const Handle<Image> image = hand_->GetComponent<Image>();
    // Without an image the arrows play alone, and the flag stays false, so ReturnHand leaves the
    // hand untouched.
    if (!image) return;
    _cachedDefaultHandSprite = image->GetSprite();
    // The pinch pictures are kept for later plays; one that failed to load is tried again next
    // time.
    if (!_cachedHandZoom1Sprite) _cachedHandZoom1Sprite = LoadGuideSprite(ResourcesPath::HandZoom1);
    if (!_cachedHandZoom2Sprite) _cachedHandZoom2Sprite = LoadGuideSprite(ResourcesPath::HandZoom2);

    _handReparentedForLevel2Zoom = true;
    // The pivot is saved before SetPlacement, which is given nothing but a size.
    _handPivotBeforeLevel2 = hand_->Pivot();
    hand_->SetParent(&Root(), Keep::Local);
    hand_->SetPlacement({.sizeDelta = Vec2::All(UiLayout::HandSize)});
    hand_->SetActive(true);

    // The callbacks copy the handle and the sprite, since they run long after this method has
    // returned. A missing sprite leaves the present picture in place.
    const auto show = [image](const SpriteRef& sprite) {
        return [image, sprite] {
            if (sprite) image->SetSprite(sprite);
        };
    };
    const auto closeFingers = show(_cachedHandZoom1Sprite);
    // Shows the first picture at once, as the loop begins with a wait. A full round lasts twice
    // the half time.
    closeFingers();
    _level2HandPinchSpriteLoop = Sequence(*image)
                                     .AppendInterval(UiLayout::Level2ZoomHandPinchHalfSeconds)
                                     .AppendCallback(show(_cachedHandZoom2Sprite))
                                     .AppendInterval(UiLayout::Level2ZoomHandPinchHalfSeconds)
                                     .AppendCallback(closeFingers)
                                     .SetLoops(LoopForever)
                                     .SetClock(Clock::Unscaled);
}

void ZoomPinchVisual::ReturnHand() {
    // Clearing the flag as it is read makes the return happen once per borrowing. A set flag also
    // proves that the hand has an image, so the next line need not check.
    if (!std::exchange(_handReparentedForLevel2Zoom, false)) return;
    hand_->GetComponent<Image>()->SetSprite(_cachedDefaultHandSprite);
    hand_->SetPivot(_handPivotBeforeLevel2);
    hand_->SetParent(Root().Parent(), Keep::Local);
    hand_->SetActive(false);
}

}  // namespace brightmere
