// What the rest of the flow does once, at start-up, to have tutorials. The game screen then only needs the
// layout "Guides" as its last child.
#pragma once

namespace brightmere {

void RegisterGuideComponents();
/// Connects the board's `GuideSeam` and `BoosterGuideSeam` to the tutorials.
void InstallGuideSeams();

}  // namespace brightmere
