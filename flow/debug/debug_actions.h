// What the debug panel's buttons do to the game. Most answer with a toast, and those that need a level do
// nothing without one. Typed frame counts are raised to the least each allows. Text that is no finite
// number of the field's type is refused, but for a time given as mm:ss, and so are a level below 1 and
// negative moves and times.
#pragma once

#include <string_view>

namespace brightmere::DebugActions {

void JumpToLevel(std::string_view text);
void LoadPreviousLevel();
void LoadNextLevel();
/// False without a level. The win follows a moment later, so that the panel can get out of its way.
bool CompleteLevel();
void AddItems();

void ApplyDelayFrames(std::string_view text);
void ApplyMoveFrames(std::string_view text);
void ApplySettlementMoves(std::string_view text);
void ApplySettlementTime(std::string_view text);

void ToggleLoadPanel();
void ToggleMagnetBulkSwap();
void CycleJewelPriority();
void ToggleLevelGroup();
void CycleLanguage();
void ToggleSettingAndItemVisibility();
void AddBufferRow();
void UnlockAllBufferSlots();
void ShowMediationDebugger();

/// How many jewels a magnet moves, as the switch stands.
int MagnetQuota();
/// "A" or "B".
std::string_view LevelGroupName();

}  // namespace brightmere::DebugActions
