/*
 * Reads and writes experiment groups and debug switches straight through the preferences, with no
 * copy of them held here. The two groups can also be overridden from memory: their getters prefer
 * the override and fall back to the stored value, while the plain setters change only what is
 * stored. A newly stored group therefore stays hidden until the override is cleared.
 */
#include "framework/data/exp_manager.h"

#include "engine/platform/preferences.h"
#include "framework/core/statics_for_tests.h"
#include "framework/data/data_key.h"

namespace brightmere {

namespace {

constexpr int JewelPriorityGroups = 3;
constexpr int LevelGroups = 2;

std::optional<int> debugJewelPriorityOverride;
std::optional<int> debugLevelGroupOverride;

// Passes 0 to groupCount - 1 through and turns everything else into no override: with three
// groups, 2 is kept, while 3 and -1 clear it.
std::optional<int> IfOneOf(int groupCount, std::optional<int> group) {
    return group && *group >= 0 && *group < groupCount ? group : std::nullopt;
}

bool GetSwitch(std::string_view key, bool defaultValue) {
    // Just 1 counts as on, so a stored 2 reads as off even where the default is true.
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetSwitch(std::string_view key, bool on) {
    Preferences::SetInt(key, on ? 1 : 0);
}

}  // namespace

int ExpManager::JewelPriority() {
    return debugJewelPriorityOverride.value_or(Preferences::GetInt(ExpKey::JewelPriority));
}

void ExpManager::SetJewelPriority(int group) {
    Preferences::SetInt(ExpKey::JewelPriority, group);
}

std::optional<int> ExpManager::DebugJewelPriorityOverride() {
    return debugJewelPriorityOverride;
}

void ExpManager::SetDebugJewelPriorityOverride(std::optional<int> group) {
    debugJewelPriorityOverride = IfOneOf(JewelPriorityGroups, group);
}

int ExpManager::LevelGroup() {
    return debugLevelGroupOverride.value_or(Preferences::GetInt(ExpKey::LevelGroup));
}

void ExpManager::SetLevelGroup(int group) {
    // Going through the switch stores only 0 or 1: group 2 is written as 0.
    SetSwitch(ExpKey::LevelGroup, group == 1);
}

std::optional<int> ExpManager::DebugLevelGroupOverride() {
    return debugLevelGroupOverride;
}

void ExpManager::SetDebugLevelGroupOverride(std::optional<int> group) {
    debugLevelGroupOverride = IfOneOf(LevelGroups, group);
}

bool ExpManager::BufferUnlock() {
    return GetSwitch(ExpKey::BufferUnlock, false);
}

void ExpManager::SetBufferUnlock(bool on) {
    SetSwitch(ExpKey::BufferUnlock, on);
}

bool ExpManager::DebugLoadScene() {
    return GetSwitch(ExpKey::DebugLoadScene, true);
}

void ExpManager::SetDebugLoadScene(bool on) {
    SetSwitch(ExpKey::DebugLoadScene, on);
}

bool ExpManager::DebugMagnetBulkSwap() {
    return GetSwitch(ExpKey::DebugMagnetBulkSwap, false);
}

void ExpManager::SetDebugMagnetBulkSwap(bool on) {
    SetSwitch(ExpKey::DebugMagnetBulkSwap, on);
}

namespace testing {

void ResetExpManager() {
    debugJewelPriorityOverride.reset();
    debugLevelGroupOverride.reset();
}

}  // namespace testing

}  // namespace brightmere
