// Marks the last few misplaced jewels once the player has been still for a moment.
#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace brightmere {

class Jewel;
class LiveBoard;

class BoardHints {
public:
    explicit BoardHints(const LiveBoard& board) : board_(board) {}

    /// Hides the hints and starts the wait over.
    void RefreshBoardIncompleteJewelHints();
    /// Hides them until the next refresh.
    void CancelBoardHintRefreshSchedule();

private:
    bool ShouldScheduleBoardIncompleteJewelHints() const;
    void ApplyBoardIncompleteJewelHintsNow();
    void ClearAllBoardIncompleteJewelHints();

    const LiveBoard& board_;
    std::vector<Handle<Jewel>> hinted_;
    Tween _boardHintRefreshDelayTween;
    Scope scope_;
};

}  // namespace brightmere
