// Counts this thread's uses of `new`, for tests of code that must not allocate.
#pragma once

#include <cstddef>

namespace brightmere::testing {

size_t AllocationCount();

}  // namespace brightmere::testing
