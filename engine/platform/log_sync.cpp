#include "engine/platform/log_sync.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace brightmere {

LogSync::LogSync(std::filesystem::path log)
    : log_(std::move(log)), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

LogSync::~LogSync() {
    Finish();
}

void LogSync::Request() {
    {
        const std::scoped_lock lock(mutex_);
        ++requested_;
    }
    wake_.notify_one();
}

void LogSync::Finish() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
}

void LogSync::Run(const std::stop_token& stop) {
    uint64_t served = 0;
    std::unique_lock lock(mutex_);
    const auto waiting = [&] { return requested_ > served; };
    // A request that comes with the stop is still served.
    while (wake_.wait(lock, stop, waiting) || waiting()) {
        served = requested_;
        lock.unlock();
        const int error = Sync();
        lock.lock();
        if (error != 0 && error_ == 0) error_ = error;
        if (error_ == 0) synced_ = served;
    }
}

int LogSync::Sync() {
    // Opened for each sync rather than kept, since that costs little beside the sync. The database has the
    // log from its first read until it closes, and this object lives within that time, so a log that is
    // missing has taken its commits with it.
    const int descriptor = open(log_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return errno;
    const int error = fdatasync(descriptor) == 0 ? 0 : errno;
    close(descriptor);
    return error;
}

}  // namespace brightmere
