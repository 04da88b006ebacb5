// Time by the wall clock, which also counts the wait for the disk and for the driver's threads.
#pragma once

#include <chrono>

namespace brightmere::bench {

template <class Work>
double MillisecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace brightmere::bench
