// Makes a database's write-ahead log durable on a thread of its own. A commit then costs the main thread a
// write into the system's cache, which outlives the process however it ends, and not a wait for the disk;
// the disk catches up a moment later. A loss of power in that moment can take back the last commits, whole,
// and never leaves the file damaged, as the log's frames carry their own checksums.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

namespace brightmere {

class LogSync {
public:
    explicit LogSync(std::filesystem::path log);
    /// Syncs what is still waiting before it returns.
    ~LogSync();
    LogSync(const LogSync&) = delete;
    LogSync& operator=(const LogSync&) = delete;

    /// Asks for the log to be synced; requests that come while one is under way share the next sync.
    void Request();
    /// Whether a sync has failed since the last call, so that its owner can say that changes may be lost.
    bool TakeFailure() { return failed_.exchange(false); }

private:
    void Run(const std::stop_token& stop);
    void Sync();

    const std::filesystem::path log_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    bool requested_ = false;
    std::atomic<bool> failed_ = false;
    /// Last, so that it starts after everything it uses and is joined before any of it goes.
    std::jthread thread_;
};

}  // namespace brightmere
