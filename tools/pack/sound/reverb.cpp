#include "tools/pack/sound/reverb.h"

#include <array>

namespace brightmere::pack {

namespace {

/// Primes, so that the echoes of different lines do not pile up into a pitch.
constexpr std::array<std::size_t, 8> LineFrames{1031, 1327, 1523, 1871, 2053, 2399, 2687, 3067};
/// The share of each new sample in a line's low-pass filter: high notes die sooner, as in a real room.
constexpr double Brightness = 0.6;
constexpr double EchoFallDb = -60;

class DelayLine {
public:
    DelayLine(std::size_t frames, const Room& room)
        : samples_(frames),
          gain_(GainOf(EchoFallDb * static_cast<double>(frames) / SampleRateHz / room.seconds)) {}

    double Output() const { return samples_[position_]; }

    void Push(double sample) {
        filtered_ += Brightness * (sample - filtered_);
        samples_[position_] = filtered_ * gain_;
        if (++position_ == samples_.size()) position_ = 0;
    }

private:
    std::vector<double> samples_;
    double gain_;
    double filtered_ = 0;
    std::size_t position_ = 0;
};

}  // namespace

void AddReverb(Stereo& sound, const Room& room) {
    std::vector<DelayLine> lines;
    lines.reserve(LineFrames.size());
    for (const std::size_t frames : LineFrames) lines.emplace_back(frames, room);
    const double count = static_cast<double>(lines.size());

    sound.resize(sound.size() + FramesIn(room.seconds));
    for (StereoFrame& frame : sound) {
        StereoFrame echo;
        for (std::size_t i = 0; i < lines.size(); ++i) (i % 2 ? echo.right : echo.left) += lines[i].Output();
        // A Householder reflection: every line feeds every other, and no energy is gained or lost.
        const double reflected = (echo.left + echo.right) * 2 / count;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lines[i].Push((i % 2 ? frame.right : frame.left) + lines[i].Output() - reflected);
        }
        frame.Add(echo, room.wet / std::sqrt(count));
    }
}

}  // namespace brightmere::pack
