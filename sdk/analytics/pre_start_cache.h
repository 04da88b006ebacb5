// Calls that wait in the preferences, as a JSON list, until analytics has started: in this run or a later
// one.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/types.h"

namespace brightmere::sdk {

/// A stored text that is not a list counts as an empty one.
class PreStartCache {
public:
    /// Only the newest are kept, for analytics may never start.
    static constexpr size_t MaxEntries = 1000;

    struct Entry {
        std::string name;
        Value value;
    };

    /// The preference, and what an entry's two members are called in it. The texts must outlive the cache.
    PreStartCache(std::string_view key, const char* nameMember, const char* valueMember)
        : key_(key), nameMember_(nameMember), valueMember_(valueMember) {}

    void Append(const Entry& entry);
    /// Oldest first, and deletes the preference. Numbers come back as `int64_t` or `double`, enumerators as
    /// their numbers.
    std::vector<Entry> TakeAll();

private:
    std::vector<Entry> Read() const;
    std::string JsonOf(const Entry& entry) const;

    std::string_view key_;
    const char* nameMember_;
    const char* valueMember_;
    /// What was last stored, whole and entry by entry, so that a full cache is not parsed for every event.
    std::string stored_;
    std::deque<std::string> storedEntries_;
};

}  // namespace brightmere::sdk
