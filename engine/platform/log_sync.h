// Makes a database's write-ahead log durable on a thread of its own. A commit then costs the main thread a
// write into the system's cache, which outlives the process however it ends, and not a wait for the disk;
// the disk catches up a moment later. A loss of power in that moment can take back the last commits, whole,
// and never leaves the file damaged, as the log's frames carry their own checksums.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

namespace brightmere {

class LogSync {
public:
    /// Throws `std::system_error` when the system refuses the thread.
    explicit LogSync(std::filesystem::path log);
    /// Syncs what is still waiting before it returns.
    ~LogSync();
    LogSync(const LogSync&) = delete;
    LogSync& operator=(const LogSync&) = delete;

    /// Asks for the log to be synced; requests that come while one is under way share the next sync.
    void Request();
    /// How many of the requests, counted from the first, have had their sync. Safe on any thread.
    uint64_t Synced() const { return synced_; }
    /// The error of the first sync that failed, or 0. `Synced` then stops, since a later sync that succeeds
    /// says nothing of what the failed one lost. Safe on any thread.
    int Error() const { return error_; }
    /// Syncs what is still waiting, and serves no request after it.
    void Finish();

private:
    void Run(const std::stop_token& stop);
    /// 0, or the error.
    int Sync();

    const std::filesystem::path log_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    uint64_t requested_ = 0;
    std::atomic<uint64_t> synced_ = 0;
    std::atomic<int> error_ = 0;
    /// Last, so that it starts after everything it uses and is joined before any of it goes.
    std::jthread thread_;
};

}  // namespace brightmere
