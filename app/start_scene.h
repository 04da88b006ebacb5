// The beginning of every run, whatever the host.
#pragma once

namespace brightmere {

/// Sets the game up in the current engine; the frames that follow do the rest.
void StartGame();

}  // namespace brightmere
