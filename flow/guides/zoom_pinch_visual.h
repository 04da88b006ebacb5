// Shows how to zoom: two arrows that fly apart, and the guide's hand, borrowed, opening its fingers.
#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace brightmere {

class ZoomPinchVisual {
public:
    /// Finds or makes its objects below `guideRoot`.
    ZoomPinchVisual(SceneObject& guideRoot, SceneObject& hand);

    /// Its position is where the pinch is shown.
    SceneObject& Root() const { return *_zoomPinchRoot; }
    void Play();
    /// Hides it, and gives the hand back as it was, but hidden.
    void Stop();

private:
    void PutArrowsAtRest() const;
    void PlayZoomJtSpreadTweens();
    void SetupLevel2ZoomPinchHand();
    void ReturnHand();

    Handle<SceneObject> _zoomPinchRoot;
    Handle<SceneObject> _zoomJt1Rt;
    Handle<SceneObject> _zoomJt2Rt;
    Handle<SceneObject> hand_;
    bool _handReparentedForLevel2Zoom = false;
    Vec2 _handPivotBeforeLevel2;
    SpriteRef _cachedDefaultHandSprite;
    SpriteRef _cachedHandZoom1Sprite;
    SpriteRef _cachedHandZoom2Sprite;
    Tween _zoomJtSpreadLoopTween;
    Tween _level2HandPinchSpriteLoop;
};

}  // namespace brightmere
