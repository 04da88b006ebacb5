// What the level guides show over the game screen: a banner, a pointing hand, and the zoom's pinch. It takes
// no input. Parts that the layout has are used as they are, and the missing ones are made.
#pragma once

#include <string_view>

#include "engine/scene/layout.h"
#include "flow/guides/zoom_pinch_visual.h"

namespace brightmere {

class CanvasGroup;
class GameCell;
class Jewel;
class Text;

class GuideOverlay {
public:
    /// `bannerTemplate` may be null.
    GuideOverlay(SceneObject& guideRoot, const LayoutRef& bannerTemplate);

    void ShowRoot(bool visible);
    /// Over its siblings, with the pointers over the banner.
    void BringToFront();
    void ApplyBanner(std::string_view term);

    void PlayHandHintTween();
    void PlayZoomPinch();
    /// Leaves only the banner.
    void HidePointers();

    void PositionHandAtJewel(const Jewel& jewel);
    void PositionHandAtCell(const GameCell& cell);
    void PositionHandAtBufferFirstRowCenter();
    void PositionZoomPinchAtBoardCenter();

private:
    void KillTweens();
    void SetHandScreenWorld(Vec2 world, Vec2 bias);

    Handle<SceneObject> root_;
    Handle<CanvasGroup> _rootCanvasGroup;
    Handle<Text> _bannerText;
    Handle<SceneObject> _handRt;
    /// Never shown.
    Handle<SceneObject> _arrowRt;
    ZoomPinchVisual pinch_;
    Tween _handTween;
};

}  // namespace brightmere
