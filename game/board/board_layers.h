// The two containers of a level, and the layers inside them that are made anew for each.
#pragma once

#include "engine/scene/scene_object.h"

namespace brightmere {

struct BoardLayers {
    /// Zooming scales it, and panning moves it.
    Handle<SceneObject> boardContainer;
    Handle<SceneObject> bufferContainer;

    /// From the back to the front; each covers its container.
    Handle<SceneObject> BoardCellLayer;
    Handle<SceneObject> BoardBorderLayer;
    Handle<SceneObject> BoardJewelLayer;
    Handle<SceneObject> TopAnimationLayer;
    Handle<SceneObject> BufferAnimationLayer;

    /// Invisible, behind everything: they catch the presses for the board and for the tray.
    Handle<SceneObject> BoardInputHit;
    Handle<SceneObject> BufferInputHit;

    /// The containers must have been emptied.
    void Create();
    /// Undoes the zoom and the pan at once.
    void ResetView() const;

private:
    /// Made once, since it lies outside the containers that a load empties.
    void CreateBoardInputImage();
    void CreateBufferInputImage();
};

}  // namespace brightmere
