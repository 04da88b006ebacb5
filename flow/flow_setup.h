// Makes the flow known to the floors below it.
#pragma once

namespace brightmere {

/// Registers the procedures and the components that the flow's layouts name, and installs its side of the
/// board's seams.
void RegisterFlowComponents();

}  // namespace brightmere
