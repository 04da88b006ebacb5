// What the local services were told, as one line of JSON a call in a file of bounded size.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "services/value.h"

namespace brightmere::services {

class Delivery;

struct JournalEntry {
    std::string service;
    std::string call;
    Dictionary details;
};

class Journal {
public:
    /// A full file becomes the one "previous" file beside it.
    static constexpr uintmax_t MaxFileBytes = 1 << 20;

    Journal(std::filesystem::path file, Delivery& delivery);
    ~Journal();

    /// Does not touch the disk: lines are written together, within a second. Never pass a key or a token.
    void Record(const JournalEntry& entry);
    void Flush();

    Signal<const JournalEntry&>& Recorded() { return recorded_; }

private:
    void Write(const std::string& batch);
    void MakeRoom(size_t bytes);

    std::filesystem::path file_;
    Delivery& delivery_;
    /// Batches of whole lines, oldest first.
    std::vector<std::string> unwritten_;
    bool hasReportedFailure_ = false;
    Signal<const JournalEntry&> recorded_;
};

}  // namespace brightmere::services
