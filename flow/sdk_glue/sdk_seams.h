// Connects the lower floors, which do not know the SDK, to it.
#pragma once

namespace brightmere {

/// The board's analytics events and rewarded videos, and the pages behind text links.
void InstallSdkSeams();

}  // namespace brightmere
