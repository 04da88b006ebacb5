// Sound while it is being worked on: stereo frames in which 1 is full scale.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace brightmere::pack {

constexpr int SampleRateHz = 44100;

struct StereoFrame {
    double left = 0;
    double right = 0;

    void Add(const StereoFrame& other, double gain) {
        left += other.left * gain;
        right += other.right * gain;
    }

    double Power() const { return (left * left + right * right) / 2; }
};

using Stereo = std::vector<StereoFrame>;

inline std::size_t FramesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRateHz));
}

inline double GainOf(double decibels) {
    return std::pow(10.0, decibels / 20);
}

/// Rises from 0 to 1 over `frames` without a corner at either end, which the ear would hear as a click.
inline double Fade(std::size_t frame, std::size_t frames) {
    if (frame >= frames) return 1;
    return (1 - std::cos(std::numbers::pi * static_cast<double>(frame) / static_cast<double>(frames))) / 2;
}

}  // namespace brightmere::pack
