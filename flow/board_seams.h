// The flow's side of the board's calls for stages and screens.
#pragma once

namespace brightmere {

void InstallStageAndScreenSeams();

}  // namespace brightmere
