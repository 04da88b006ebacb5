// Borrows the finished board from the game screen to show it in a frame, and gives it back as it was.
#pragma once

#include "engine/scene/scene_object.h"

namespace brightmere {

class BoardPreview {
public:
    /// Kept free on each side of the picture, in canvas units.
    static constexpr float PreviewPadding = 35;

    /// Makes `board` the first child of `container` without moving it on the screen.
    void ReparentBoardKeepingVisualPosition(SceneObject& board, SceneObject& container);
    /// Does nothing unless a board is borrowed.
    void RestoreBoardToOriginalHierarchy();

    /// Null unless a board is borrowed.
    SceneObject* Board() const { return _boardReparentedForPreview.Get(); }
    /// By how much the borrowed board must be scaled to fill its container.
    float ComputePreviewFitScale() const;

private:
    struct BoardPreviewRestoreState {
        Handle<SceneObject> OriginalParent;
        int SiblingIndex = 0;
        Placement placement;
        bool WasActive = true;
    };

    Handle<SceneObject> _boardReparentedForPreview;
    BoardPreviewRestoreState _boardRestoreState;
};

}  // namespace brightmere
