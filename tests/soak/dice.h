// The chance in a soak test. It is apart from the game's own, and the same seed throws the same.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace brightmere::testing {

class Dice {
public:
    explicit Dice(uint64_t seed) : source_(seed) {}

    /// Both ends included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(source_); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    uint64_t NextSeed() { return source_(); }

    template <class Range>
    auto Among(const Range& choices) {
        return std::data(choices)[Between(0, static_cast<int>(std::size(choices)) - 1)];
    }
    template <class T>
    T Among(std::initializer_list<T> choices) {
        return Among<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937_64 source_;
};

}  // namespace brightmere::testing
