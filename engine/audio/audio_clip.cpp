/*
 * Accepts a WAV file only when its chunks come in one fixed order and format, then keeps a view of
 * the samples inside it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/format/binary.h"

namespace brightmere {
namespace {

std::string FormatChunk() {
    constexpr uint32_t PcmEncoding = 1;
    constexpr uint32_t BitsPerSample = 16;
    // Two 16-bit fields share one number, the first in the low half: 1 and 2 give 0x00020001,
    // stored as 01 00 02 00.
    const auto halves = [](uint32_t first, uint32_t second) { return first | second << 16U; };

    BinaryWriter format;
    format.U32(halves(PcmEncoding, AudioClip::Channels));
    format.U32(AudioClip::SampleRate);
    format.U32(AudioClip::BytesPerSecond);
    format.U32(halves(AudioClip::BytesPerFrame, BitsPerSample));
    return format.Take();
}

}  // namespace

AudioClip::AudioClip(std::string name, std::string wav) : Asset(std::move(name)), wav_(std::move(wav)) {
    constexpr std::string_view NotPlainWav = "is not a plain WAV file";
    // Reads from the member, as the parameter has been moved from and `samples_` must point into
    // bytes that the clip owns.
    BinaryReader file(Name(), wav_);
    file.Expect("RIFF", NotPlainWav);
    BinaryReader chunks(Name(), file.Text());
    chunks.Expect("WAVEfmt ", NotPlainWav);
    if (chunks.Text() != FormatChunk()) file.Fail("is not 44.1 kHz, 16 bits and stereo");
    chunks.Expect("data", NotPlainWav);
    samples_ = chunks.Text();
    // A frame is 4 bytes, so 12 bytes pass as three frames and 10 are refused.
    if (samples_.empty() || samples_.size() % BytesPerFrame != 0) file.Fail("has no whole number of samples");
}

}  // namespace brightmere
