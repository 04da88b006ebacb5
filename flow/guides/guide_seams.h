// The flow's side of the board's calls to the tutorials.
#pragma once

namespace brightmere {

void InstallGuideSeams();

}  // namespace brightmere
