/*
 * Carries out the debug panel's commands as free functions that keep no state here. Each command
 * looks up the manager or static setting it changes, applies the change and, in most cases,
 * reports by toast. Typed text is parsed and checked before anything is written, so refused input
 * leaves the old value in place.
 */
#include "flow/debug/debug_actions.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "flow/debug/debug_language_preference.h"
#include "flow/procedures/game_procedure.h"
#include "flow/screens/game_panel.h"
#include "framework/data/data_manager.h"
#include "framework/data/exp_manager.h"
#include "framework/text/invariant.h"
#include "framework/ui/ui_manager.h"
#include "game/boosters/item_manager.h"
#include "game/data/const.h"
#include "game/level_manager.h"
#include "game/progress/game_session_stats.h"
#include "services/ad_mediation.h"
#include "services/registry.h"
#include "services/value_text.h"

namespace brightmere::DebugActions {
namespace {

using services::ParseNumber;

constexpr int ItemsPerGrant = 10;
// Groups are numbered from 0, so the valid ones are 0, 1 and 2.
constexpr int JewelPriorityGroups = 3;
constexpr float CompleteDelaySeconds = 0.1f;

constexpr float MinMoveFrames = 0.01f;
constexpr float SecondsPerMinute = 60;

void Toast(std::string_view message) {
    UIManager::Instance().ShowToast(message);
}

/// Seconds, from "90", "1.5" or "1:30"; never negative.
std::optional<float> ParsePlayTime(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        const std::optional<float> seconds = ParseNumber<float>(text);
        // An empty optional compares less than any value, so text that failed to parse ends up as
        // no result, just like a negative number.
        return seconds >= 0.0f ? seconds : std::nullopt;
    }
    // A half that cannot be parsed becomes -1, so the one check below refuses it together with
    // negative numbers.
    const int minutes = ParseNumber<int>(text.substr(0, colon)).value_or(-1);
    const int seconds = ParseNumber<int>(text.substr(colon + 1)).value_or(-1);
    if (minutes < 0 || seconds < 0) return std::nullopt;
    // "1:30" gives 1 * 60 + 30 = 90. The seconds are not held below 60, so "1:75" gives 135.
    return static_cast<float>(minutes) * SecondsPerMinute + static_cast<float>(seconds);
}

// Writes straight into the setting that the caller passes by reference. Only unparsable text is
// refused; a number that is too small is raised to the least allowed.
void ApplyFrames(std::string_view name, float& frames, float least, std::string_view text) {
    const std::optional<float> typed = ParseNumber<float>(text);
    if (!typed) return Toast(fmt::format("{}: invalid", name));
    frames = std::max(least, *typed);
    // Reports the value kept, not the one typed: 0 entered for MoveFrames is answered with 0.01.
    Toast(fmt::format("{} = {}", name, Invariant::FloatToString(frames)));
}

/// A load calls off the settlement, which is the only other way out of the complete stage.
void LoadInPlace(LevelManager& level, int levelId) {
    level.LoadLevelIndex(levelId);
    GameProcedure* game = GameProcedure::Instance();
    if (game && game->IsGameCompleteStage()) game->EnterLoadStage();
}

}  // namespace

void JumpToLevel(std::string_view text) {
    // Unparsable text becomes 0 and is refused by the same test as a level below 1.
    const int levelId = ParseNumber<int>(text).value_or(0);
    if (levelId <= 0) return Toast("Invalid level id");
    // The id is stored even when there is no LevelManager; only the load is then skipped.
    DataManager::SetLevelId(levelId);
    if (LevelManager* level = LevelManager::Instance()) LoadInPlace(*level, levelId);
}

void LoadPreviousLevel() {
    if (LevelManager* level = LevelManager::Instance()) level->DebugLoadLevelByOffset(-1);
}

void LoadNextLevel() {
    if (LevelManager* level = LevelManager::Instance()) level->DebugLoadLevelByOffset(1);
}

bool CompleteLevel() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return false;
    // The unscaled clock counts real time, so a slowed or stopped game time does not hold the win
    // back.
    DelayedCall(*level, CompleteDelaySeconds, Clock::Unscaled,
                [level] { level->DebugForceCompleteCurrentLevelAndShowSettlement(); });
    return true;
}

void AddItems() {
    if (!ItemManager::Instance()) return;
    ItemManager::DebugAddAllItems(ItemsPerGrant);
    Toast(fmt::format("Props +{}", ItemsPerGrant));
}

void ApplyDelayFrames(std::string_view text) {
    ApplyFrames("DelayFrames", Const::DelayFrames, 0, text);
}

void ApplyMoveFrames(std::string_view text) {
    ApplyFrames("MoveFrames", Const::MoveFrames, MinMoveFrames, text);
}

void ApplySettlementMoves(std::string_view text) {
    const std::optional<int> moves = ParseNumber<int>(text);
    if (!moves || *moves < 0) return Toast("Moves: invalid");
    GameSessionStats::DebugSetPlayerBatchMoveCount(*moves);
    // Reads the count back from the stats, so the toast shows what they now hold.
    Toast(fmt::format("Moves = {}", GameSessionStats::PlayerBatchMoveCount()));
}

void ApplySettlementTime(std::string_view text) {
    const std::optional<float> seconds = ParsePlayTime(text);
    if (!seconds) return Toast("Time: use mm:ss or seconds");
    GameSessionStats::DebugSetPlayTimeSeconds(*seconds);
    Toast("Time = " + GameSessionStats::FormatPlayTimeForUi());
}

void ToggleLoadPanel() {
    // The new state is worked out once and given to both holders, which keeps the stored switch
    // and the procedure's transition in step.
    const bool on = !ExpManager::DebugLoadScene();
    ExpManager::SetDebugLoadScene(on);
    GameProcedure::SetLoadPanelTransitionEnabled(on);
    Toast(on ? "LoadScene transition: ON" : "LoadScene transition: OFF");
}

void ToggleMagnetBulkSwap() {
    ExpManager::SetDebugMagnetBulkSwap(!ExpManager::DebugMagnetBulkSwap());
    // The quota depends on the switch, so it has to be read after the flip.
    Toast(fmt::format("Magnet swap: {}/use", MagnetQuota()));
}

void CycleJewelPriority() {
    // The stored group comes from outside, and may be any number.
    const int current = ExpManager::JewelPriority() % JewelPriorityGroups;
    // In C++ a negative remainder keeps its sign, so it is lifted to -1 and the cycle begins at
    // group 0. A stored 7 gives 7 % 3 = 1 and moves on to 2; a stored 2 wraps to 0; a stored -5
    // gives -2, then -1, then 0.
    ExpManager::SetDebugJewelPriorityOverride((std::max(current, -1) + 1) % JewelPriorityGroups);
    Toast(fmt::format("JewelPriority: Group {}", ExpManager::JewelPriority()));
}

void ToggleLevelGroup() {
    // The override is set before the reload below, so the level is loaded with the new group in
    // force. Any group other than 0 counts as "B" and switches back to 0.
    ExpManager::SetDebugLevelGroupOverride(ExpManager::LevelGroup() == 0 ? 1 : 0);
    if (LevelManager* level = LevelManager::Instance()) LoadInPlace(*level, level->currentLevelIndex);
    Toast(fmt::format("Level Group: {}", LevelGroupName()));
}

void CycleLanguage() {
    Toast(fmt::format("Next launch: {}", DebugLanguagePreference::Cycle().Name));
}

void ToggleSettingAndItemVisibility() {
    GamePanel* screen = GamePanel::Instance();
    if (!screen) return Toast("GamePanel unavailable");
    Toast(screen->DebugToggleSettingAndItemVisibility() ? "Set/Item: shown" : "Set/Item: hidden");
}

void AddBufferRow() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    std::string message;
    // Only a failure that brings no message of its own gets the general one; whatever the call
    // wrote is shown on success too.
    if (!level->DebugTryAddBufferRow(message) && message.empty()) message = "Add row failed";
    Toast(message);
}

void UnlockAllBufferSlots() {
    LevelManager* level = LevelManager::Instance();
    if (!level) return;
    level->DebugUnlockAllBufferSlotsInstant();
    Toast("Buffer unlocked");
}

void ShowMediationDebugger() {
    services::Call(&services::AdMediation::ShowMediationDebugger);
}

int MagnetQuota() {
    return ExpManager::DebugMagnetBulkSwap() ? Const::DebugMagnetBulkSwapQuota : Const::MagnetSwapQuota;
}

std::string_view LevelGroupName() {
    return ExpManager::LevelGroup() == 0 ? "A" : "B";
}

}  // namespace brightmere::DebugActions
