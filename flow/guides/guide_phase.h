// What the guide of the first two levels is asking the player to do.
#pragma once

namespace brightmere {

/// The number of a level-1 step is also the analytics id of reaching it.
enum class GuidePhase {
    Inactive,
    Level1_Step1,  ///< Pick up the red jewels,
    Level1_Step2,  ///< park them in the tray,
    Level1_Step3,  ///< pick up the blue ones,
    Level1_Step4,  ///< place them,
    Level1_Step5,  ///< pick up the red ones in the tray,
    Level1_Step6,  ///< and place those.
    Level2_Zoom
};

}  // namespace brightmere
