// Brings back the first state of what the board keeps in statics that have no other way back. Test support
// calls these between tests that share a process; the game never does, and nothing else should.
#pragma once

namespace brightmere::testing {

/// How the level was entered, its play count and its booster uses.
void ResetLevelAnalyticsSession();
/// The frame and the materials that the shared effect time was last synced for.
void ResetGemBlockFxTimeSync();
/// The booster buttons that are on screen.
void ResetItemButtons();

}  // namespace brightmere::testing
