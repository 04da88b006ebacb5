// Makes the board's components and its effect shader known to layouts and materials.
#pragma once

namespace brightmere {

void RegisterGameComponents();

}  // namespace brightmere
