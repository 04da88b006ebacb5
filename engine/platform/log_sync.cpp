#include "engine/platform/log_sync.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace brightmere {

LogSync::LogSync(std::filesystem::path log)
    : log_(std::move(log)), thread_([this](const std::stop_token& stop) { Run(stop); }) {}

LogSync::~LogSync() {
    thread_.request_stop();
    thread_.join();
}

void LogSync::Request() {
    {
        const std::scoped_lock lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

void LogSync::Run(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // A request that comes with the stop is still served.
    while (wake_.wait(lock, stop, [this] { return requested_; }) || requested_) {
        requested_ = false;
        lock.unlock();
        Sync();
        lock.lock();
    }
}

void LogSync::Sync() {
    // Opened anew each time, as the database removes the log when it closes and makes another when it opens.
    const int descriptor = open(log_.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno != ENOENT) failed_ = true;
        return;
    }
    if (fdatasync(descriptor) != 0) failed_ = true;
    close(descriptor);
}

}  // namespace brightmere
