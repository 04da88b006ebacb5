// The preferences of one data directory: all of them in memory, and the changed ones written on a flush.
// Trouble with the disk never stops the game; it is reported, and the next flush tries again. A file found
// damaged is set aside once what the store holds is whole in a new one beside it, which then takes its place;
// until then it stays where it is, and is never written to. A file that cannot be read is left alone for the
// whole run.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/platform/preference_file.h"

namespace brightmere {

/// Keeps other copies of the game out of a directory. The system lets go of it however the process ends.
class DirectoryLock {
public:
    /// Creates the directory when it can. Throws a `StartRefusal` when it cannot, or another copy holds it.
    explicit DirectoryLock(const std::filesystem::path& directory);
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock();

    /// Makes the renames in the directory outlive a loss of power. False when they may not.
    bool SyncNames() const;

private:
    int descriptor_ = -1;
};

/// A save found damaged and set aside, which the player has not yet been told of.
struct KeptDamagedSave {
    /// Where the damaged file is kept now, beside the new one.
    std::filesystem::path kept;
    /// Whether the values that it gave are still here; otherwise the game started afresh.
    bool progressKept = false;

    bool operator==(const KeptDamagedSave&) const = default;
};

/// A save that is there, but that this start could not read. Nothing is written to it, or in its place.
struct SaveOutOfReach {
    enum class Cause { Refused, NotAFile, Other };

    std::filesystem::path file;
    Cause cause = Cause::Other;
};

class PreferenceStore {
public:
    /// Throws a `StartRefusal` when the directory cannot be made, its path leaves no room for the paths of
    /// the files in it, or another copy of the game holds it.
    explicit PreferenceStore(const std::filesystem::path& dataDir);
    /// Waits for the last changes to reach the disk, and logs it when they may not have.
    ~PreferenceStore();

    /// The file that holds the preferences of `dataDir`.
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir) {
        return dataDir / "preferences.db";
    }
    /// The longest path of a data directory whose files can be named.
    static size_t LongestDirectoryBytes();

    const PreferenceMap& Values() const { return values_; }
    /// Kept among the values, and so in the new file, until `ForgetDamaged`: a run that ends before the
    /// player has read of it leaves it to the next. Only once the new file holds it.
    std::optional<KeptDamagedSave> Damaged() const;
    /// Once the player has read of `shown`. A file set aside since is still to be told of.
    void ForgetDamaged(const KeptDamagedSave& shown);
    /// For as long as the store lives: it never writes.
    const std::optional<SaveOutOfReach>& Unreadable() const { return unreadable_; }
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);

    /// Does nothing while held. A file found damaged on the way is set aside, and everything is written to a
    /// new one; when that cannot be done, the flush fails and the next tries again.
    void Flush();
    void Hold() { ++holds_; }
    void Release() { --holds_; }
    /// Called each frame. A flush returns before its changes reach the disk; when they fail to, this fails
    /// as the flush would have, and they wait for the next flush.
    void CheckSyncs();

    Signal<> flushFailed;
    /// When a flush has set a damaged file aside. Not raised while the store is made.
    Signal<> setAside;

private:
    struct Unsynced {
        uint64_t write = 0;
        PreferenceKeys keys;
    };
    struct Damage {
        std::string reason;
        /// Whether the values that the file gave are among those held.
        bool progressKept = false;
    };

    void Load();
    /// Leaves `file_` open for writing when the file can be written.
    void ReadWhole(bool& read);
    void Refuse(SaveOutOfReach::Cause cause, std::string_view reason);
    /// What a run cut short may have left of the new file that takes a damaged one's place.
    struct LeftBehind {
        enum class State {
            None,
            /// Cut short while it was written: it has a log still, or lacks the notice written with the rest.
            Unfinished,
            /// All that the run held, with the notice.
            Whole,
            /// Found damaged: set aside as a damaged save is.
            Damaged,
            /// It may be whole, but this start cannot tell.
            OutOfReach,
        };
        State state = State::None;
        PreferenceMap values;
        std::string reason;
        SaveOutOfReach::Cause cause = SaveOutOfReach::Cause::Other;
    };
    LeftBehind ReadNewLeftBehind() const;
    /// Where no file is, puts in its place the new one that a run cut short left whole, and refuses the start
    /// when that cannot be done.
    void PutNewLeftBehindInPlace();
    /// Keeps a new file found damaged as a damaged save is kept. False when it stays where it is.
    bool SetAsideNewLeftBehind();
    void RefuseForNewLeftBehind(const LeftBehind& left);
    /// Sets the damaged file aside once everything held is whole in the new one, which `left`, as read just
    /// now, may be already. False when the damaged file stays where it is, and everything held is marked
    /// changed for the next flush to try again.
    bool StartAnew(const Damage& damage, const LeftBehind& left);
    void StartAnewAndTell(const Damage& damage);
    /// False, and nothing left of it, when the new file cannot be made whole.
    bool WriteNew(const PreferenceMap& values, const std::string& damage);
    /// Throws `PreferenceFileError`.
    void WriteChanges();
    void ReportFailure(std::string_view reason);

    DirectoryLock lock_;
    std::filesystem::path path_;
    /// Where the new file is written before it takes the place of a damaged one.
    std::filesystem::path new_;
    /// Absent while the file cannot be opened for writing.
    std::optional<PreferenceFile> file_;
    PreferenceMap values_;
    std::optional<SaveOutOfReach> unreadable_;
    /// Found damaged, and still where it was found.
    std::optional<Damage> damagedInPlace_;
    PreferenceKeys changed_;
    /// Written, in the order of the writes, and not yet known to be on the disk.
    std::deque<Unsynced> unsynced_;
    int holds_ = 0;
};

}  // namespace brightmere
