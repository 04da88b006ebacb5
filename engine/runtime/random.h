// Random numbers from the host's seed.
#pragma once

#include <random>

namespace brightmere {

class Random {
public:
    /// Uniform from `min` up to but not including `maxExclusive`; `min` when that range is empty.
    static int Range(int min, int maxExclusive);
    /// Uniform from `min` to `max`.
    static float Between(float min, float max);
    /// For `std::shuffle` and the standard distributions.
    static std::mt19937_64& Source();
};

}  // namespace brightmere
