// The stages of the game procedure, as the board sees them. Without one there is no play.
#pragma once

#include "game/seams/seam.h"

namespace brightmere {

class StageSeam : public Seam<StageSeam> {
public:
    virtual bool IsInPlayState() const { return false; }
    virtual bool IsGameCompleteStage() const { return false; }

    virtual void EnterLoadStage() {}
    /// Entering the complete stage is expected to call `LevelManager::CommitLevelWinProgress`.
    virtual void EnterCompleteStageIfPlaying() {}
    virtual void EnterCompleteStage() {}
};

}  // namespace brightmere
