// Brings back the first state of what the framework keeps in statics that have no other way back. Test
// support calls these between tests that share a process; the game never does, and nothing else should.
#pragma once

namespace brightmere::testing {

/// The registries of procedure and record types.
void ResetAssembly();
void ResetRecordTypes();
void ResetJsonSettings();
/// Whether the tables have loaded, and each table file read so far.
void ResetCfg();
/// What is worked out once a run: the screen fit, the test version, the test mode and the clock offset.
void ResetScreenFit();
void ResetDataManager();
void ResetStatusModule();
/// The overrides that the debug panel sets.
void ResetExpManager();

}  // namespace brightmere::testing
