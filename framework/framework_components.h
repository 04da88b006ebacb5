// Makes the framework's components known to layouts.
#pragma once

namespace brightmere {

void RegisterFrameworkComponents();

}  // namespace brightmere
