// The player's key-value preferences: ints, floats and texts that outlive the run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/platform/preference_store.h"

namespace brightmere {

/// Changes stay in memory until `Save`, a pause or the exit. A key that holds another kind of value reads
/// as the default. Main thread only.
class Preferences {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// A saved file found damaged and set aside, of which the player is still to be told, in this run or an
    /// earlier one.
    static std::optional<KeptDamagedSave> DamagedSave();
    /// Once the player has read of `shown`; saves. A file set aside since is still to be told of.
    static void ForgetDamagedSave(const KeptDamagedSave& shown);
    /// The saved file that this start could not read. Nothing is saved in this run.
    static const std::optional<SaveOutOfReach>& UnreadableSave();
    /// Raised when a save finds the file damaged and sets it aside, after it has written everything to a new
    /// one. It is not raised at the start, which `DamagedSave` tells of.
    static Signal<>& SaveSetAside();

    /// Writes every change, or none, where the end of the process cannot take it back; the disk has it a
    /// moment later. After a failure of either, which is logged and raises `SaveFailed` (the disk's in a
    /// later frame), the changes wait for the next save.
    static void Save();
    static Signal<>& SaveFailed();

    /// While one exists saves are held back, so that what is changed meanwhile reaches the disk together.
    class Transaction {
    public:
        Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        /// Saves.
        ~Transaction();
    };
};

}  // namespace brightmere
