// Shows how to zoom: two arrows that fly apart, and the guide's hand, borrowed, opening its fingers.
#pragma once

#include <array>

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

    Handle<SceneObject> _zoomPinchRoot;
    std::array<Handle<SceneObject>, 2> arrows_;
    Handle<SceneObject> hand_;
    Placement handBeforeLevel2_;
    SpriteRef _cachedDefaultHandSprite;
    Tween _zoomJtSpreadLoopTween;
    Tween _level2HandPinchSpriteLoop;
};

}  // namespace brightmere
