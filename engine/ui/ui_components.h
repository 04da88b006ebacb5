// Makes the engine's own components known to layouts.
#pragma once

namespace brightmere {

void RegisterUiComponents();

}  // namespace brightmere
