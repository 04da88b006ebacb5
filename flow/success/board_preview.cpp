#include "flow/success/board_preview.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace brightmere {
namespace {

constexpr Vec2 Centre{0.5f, 0.5f};

/// Of the box about the board's centre that holds all that it draws, in its parent's units. The board's
/// own rectangle will not do: that is as wide as the screen, however narrow the picture.
Vec2 PictureSize(const SceneObject& board) {
    const Vec2 centre = board.WorldPosition();
    Vec2 reach;
    board.ForEachComponent<Graphic>(Search::ActiveOnly, [&](const Graphic& graphic) {
        for (Vec2 corner : graphic.GetObject().WorldCorners()) {
            reach = {std::max(reach.x, std::abs(corner.x - centre.x)),
                     std::max(reach.y, std::abs(corner.y - centre.y))};
        }
    });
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
