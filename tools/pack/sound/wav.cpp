/*
 * Packs stereo frames into the bytes of a WAV file held in memory. EncodeWav builds the format and
 * sample bodies first, then wraps them from the inside out, because each chunk states its size
 * ahead of its content.
 */
#include "tools/pack/sound/wav.h"

#include <cstdint>
#include <limits>

#include "tools/pack/stages.h"

namespace brightmere::pack {

namespace {

constexpr std::uint16_t PcmFormat = 1;
constexpr std::uint16_t Channels = 2;
constexpr std::uint16_t BitsPerSample = 16;
constexpr std::uint16_t BytesPerFrame = Channels * BitsPerSample / 8;

template <typename Integer>
void AppendLittleEndian(std::string& bytes, Integer value) {
    for (std::size_t i = 0; i < sizeof value; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// The size counts the body alone, without the eight bytes of tag and size in front of it.
std::string Chunk(std::string tag, const std::string& body) {
    AppendLittleEndian(tag, static_cast<std::uint32_t>(body.size()));
    return tag + body;
}

std::int16_t Quantised(double sample) {
    if (std::abs(sample) > 1) throw PackError("the clip is so loud that it would distort");
    // Scaling by 32767 keeps both ends in range: 1 becomes 32767 and -1 becomes -32767, so -32768
    // is never produced.
    return static_cast<std::int16_t>(std::lround(sample * std::numeric_limits<std::int16_t>::max()));
}

}  // namespace

std::string EncodeWav(const Stereo& sound) {
    std::string format;
    AppendLittleEndian(format, PcmFormat);
    AppendLittleEndian(format, Channels);
    AppendLittleEndian<std::uint32_t>(format, SampleRateHz);
    AppendLittleEndian<std::uint32_t>(format, SampleRateHz * BytesPerFrame);
    AppendLittleEndian(format, BytesPerFrame);
    AppendLittleEndian(format, BitsPerSample);

    std::string samples;
    for (const StereoFrame& frame : sound) {
        // Left comes before right in each frame.
        AppendLittleEndian(samples, Quantised(frame.left));
        AppendLittleEndian(samples, Quantised(frame.right));
    }
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", samples));
}

}  // namespace brightmere::pack
