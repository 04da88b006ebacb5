// How many rewarded videos the player watched in each recent run, and the cache size that this earns.
#pragma once

#include <cstdint>

namespace brightmere::sdk {

class RewardedSessions {
public:
    /// Once a run, when the mediation is ready.
    static void SessionStart();
    /// Worked out once a run, unless the result is 0.
    static int64_t RewardedAdsCacheMax();

protected:
    /// Counts an impression, or opens the session when none is open. A damaged history is left as it is.
    static void RecordSession();
};

}  // namespace brightmere::sdk
