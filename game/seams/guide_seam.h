// The tutorials of the first two levels: they may veto taps, and they follow what the player does.
#pragma once

#include <vector>

#include "engine/base/object.h"
#include "game/seams/seam.h"

namespace brightmere {

class GameCell;
class Jewel;

using JewelList = std::vector<Handle<Jewel>>;

class GuideSeam : public Seam<GuideSeam> {
public:
    /// While true the tray has a single row, and unlocks nothing.
    virtual bool ShouldApplyLevel1TutorialBufferRules(int /*level*/) const { return false; }
    virtual bool IsLevel1GuideActive() const { return false; }
    virtual bool IsLevel2ZoomGuideActive() const { return false; }

    /// Either pointer may be null.
    virtual bool Level1TutorialShouldAbortBufferClick(const GameCell* /*nearestUnlocked*/,
                                                      bool /*closestCellIsEmpty*/, const Jewel* /*candidate*/,
                                                      const JewelList& /*selection*/) const {
        return false;
    }
    virtual bool Level1TutorialShouldSuppressBoardJewelTap(const Jewel& /*jewel*/) const { return false; }
    virtual bool Level1TutorialShouldSuppressBoardPlacement(const GameCell& /*cell*/) const { return false; }

    virtual void NotifyJewelsSelected(const JewelList& /*selection*/) {}
    /// The list is the whole selection, including the jewels that found no room.
    virtual void NotifyMovedFromBoardToBuffer(const JewelList& /*jewelsMovedFromBoard*/) {}
    /// Before any jewel of the move has left its cell.
    virtual void NotifyBoardBatchMoveStarted(const GameCell& /*targetRootSlot*/, bool /*wasFromBuffer*/,
                                             int /*colorId*/, int /*moveCount*/) {}
};

}  // namespace brightmere
