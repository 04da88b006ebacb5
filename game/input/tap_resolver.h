// Turns a tap into one of four things: selecting a group, moving the selection, dropping it, or nothing.
#pragma once

#include "engine/base/geometry.h"

namespace brightmere {

class BatchMover;
class GameCell;
class Jewel;
class Selection;
struct LevelParts;

class TapResolver {
public:
    TapResolver(LevelParts& level, Selection& selection, BatchMover& mover)
        : level_(level), selection_(selection), mover_(mover) {}

    void HandleClick(Vec2 tap);

private:
    bool IsRepeat(Vec2 tap);
    void TapTray(Vec2 tap);
    void TapBoard(Vec2 tap);
    void MoveTo(GameCell& target);
    void Toggle(Jewel& root);
    void Select(Jewel& root);
    void DropSelection();

    LevelParts& level_;
    Selection& selection_;
    BatchMover& mover_;
    int lastHandleClickFrame = -1;
    Vec2 lastHandleClickScreenPos;
};

}  // namespace brightmere
