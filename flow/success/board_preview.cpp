#include "flow/success/board_preview.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/tween.h"

namespace brightmere {
namespace {

constexpr Vec2 Centre{0.5f, 0.5f};

/// How far from `centre` the shown objects at and below `object` that draw something reach. It follows the
/// objects' own record of their graphics, as the renderer does, and looks into no other component.
void ExtendReach(const SceneObject& object, Vec2 centre, Vec2& reach) {
    if (object.Visuals().graphic) {
        for (Vec2 corner : object.WorldCorners()) {
            reach = {std::max(reach.x, std::abs(corner.x - centre.x)),
                     std::max(reach.y, std::abs(corner.y - centre.y))};
        }
    }
    if (object.ActiveChildCount() == 0) return;
    for (const SceneObject& child : object.Children()) {
        if (child.ActiveSelf()) ExtendReach(child, centre, reach);
    }
}

/// Of the box about the board's centre that holds all that it draws, in its parent's units. The board's
/// own rectangle will not do: that is as wide as the screen, however narrow the picture.
Vec2 PictureSize(const SceneObject& board) {
    const Vec2 centre = board.WorldPosition();
    Vec2 reach;
    if (board.ActiveSelf()) ExtendReach(board, centre, reach);
    return reach * (2 / board.Parent()->WorldScale().x);
}

}  // namespace

void BoardPreview::ReparentBoardKeepingVisualPosition(SceneObject& board, SceneObject& container) {
    _boardReparentedForPreview = board;
    _boardRestoreState = {board.Parent(), board.SiblingIndex(), board.GetPlacement(), board.ActiveSelf()};

    const Vec2 position = board.WorldPosition();
    const Vec2 size = board.Size();
    board.SetParent(&container, Keep::Local);
    board.SetAsFirstSibling();
    board.SetAnchors(Centre, Centre);
    board.SetPivot(Centre);
    board.SetSizeDelta(size);
    board.SetWorldPosition(position);
}

void BoardPreview::RestoreBoardToOriginalHierarchy() {
    SceneObject* board = std::exchange(_boardReparentedForPreview, nullptr).Get();
    const BoardPreviewRestoreState& state = _boardRestoreState;
    if (!board || !state.OriginalParent) return;
    KillTweens(*board);
    board->SetParent(state.OriginalParent.Get(), Keep::Local);
    board->SetSiblingIndex(state.SiblingIndex);
    board->SetPlacement(state.placement);
    board->SetActive(state.WasActive);
}

float BoardPreview::ComputePreviewFitScale() const {
    const Vec2 picture = PictureSize(*Board());
    if (picture.x <= 0 || picture.y <= 0) return 1;
    const Vec2 room = Board()->Parent()->Size() - Vec2::All(2 * PreviewPadding);
    return std::min(std::max(room.x, 1.0f) / picture.x, std::max(room.y, 1.0f) / picture.y);
}

}  // namespace brightmere
