// Time by the wall clock, which also counts the wait for the disk and for the driver's threads, and by the
// processor time of the calling thread, which counts neither.
#pragma once

#include <chrono>
#include <ctime>

namespace brightmere::bench {

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// For work that runs on this thread alone and waits for nothing: the time that the machine gave to the
/// other programs while it ran does not count.
template <class Work>
double ProcessorMillisecondsOf(const Work& work) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
    };
    const auto start = now();
    work();
    return std::chrono::duration<double, std::milli>(now() - start).count();
}

}  // namespace brightmere::bench
