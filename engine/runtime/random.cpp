/*
 * Draws every number from the current engine's one generator, so each draw advances the sequence
 * shared by all users of `Source`.
 */
#include "engine/runtime/random.h"

#include "engine/runtime/engine.h"

namespace brightmere {

int Random::Range(int min, int maxExclusive) {
    // `Range(0, 3)` gives 0, 1 or 2; `Range(5, 5)` gives 5 and draws nothing.
    return maxExclusive <= min ? min : std::uniform_int_distribution(min, maxExclusive - 1)(Source());
}

float Random::Between(float min, float max) {
    return std::uniform_real_distribution(min, max)(Source());
}

std::mt19937_64& Random::Source() {
    return Engine::Current().RandomSource();
}

}  // namespace brightmere
