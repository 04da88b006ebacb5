/*
 * Gives the game static calls over the running engine's `PreferenceStore` and keeps no state of
 * its own. Reads look in the store's map in memory, while changes go through its `Set` and
 * `Delete` and wait there for `Flush`, which `Save` and the end of a transaction call. The store
 * is fetched through the current engine on each call, so an engine must be running.
 */
#include "engine/platform/preferences.h"

#include "engine/platform/preference_store.h"
#include "engine/runtime/engine.h"

namespace brightmere {
namespace {

PreferenceStore& Store() {
    return Engine::Current().Store();
}

// A null from `ValueIn` means the default is returned.
template <class Value>
Value Get(std::string_view key, Value defaultValue) {
    const Value* value = ValueIn<Value>(Store().Values(), key);
    return value ? *value : defaultValue;
}

}  // namespace

bool Preferences::HasKey(std::string_view key) {
    return Store().Values().contains(key);
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Get(key, defaultValue);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue);
}

// The default becomes a `std::string` first, since `Get` takes the kind to look up from its type.
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Get(key, std::string(defaultValue));
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string value) {
    Store().Set(key, std::move(value));
}

void Preferences::DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void Preferences::DeleteAll() {
    while (!Store().Values().empty()) Store().Delete(Store().Values().begin()->first);
}

std::optional<KeptDamagedSave> Preferences::DamagedSave() {
    return Store().Damaged();
}

void Preferences::ForgetDamagedSave(const KeptDamagedSave& shown) {
    Store().ForgetDamaged(shown);
}

const std::optional<SaveOutOfReach>& Preferences::UnreadableSave() {
    return Store().Unreadable();
}

Signal<>& Preferences::SaveSetAside() {
    return Store().setAside;
}

void Preferences::Save() {
    Store().Flush();
}

Signal<>& Preferences::SaveFailed() {
    return Store().flushFailed;
}

Preferences::Transaction::Transaction() {
    Store().Hold();
}

Preferences::Transaction::~Transaction() {
    // Released first, since `Flush` does nothing while held. When two transactions are nested, the
    // inner one takes the count from 2 to 1 and writes nothing; the outer one saves.
    Store().Release();
    Store().Flush();
}

}  // namespace brightmere
