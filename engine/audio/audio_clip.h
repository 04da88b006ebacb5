// A sound, whole in memory in the one format that the device plays.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"

namespace brightmere {

class AudioClip final : public Asset {
public:
    /// Samples are signed, 16 bits and little-endian.
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2;
    static constexpr int BytesPerFrame = Channels * 2;
    static constexpr int BytesPerSecond = SampleRate * BytesPerFrame;

    /// Throws an `AssetError` unless `wav` is a plain WAV file of that format.
    AudioClip(std::string name, std::string wav);

    /// In seconds, and never 0.
    float Length() const { return static_cast<float>(samples_.size()) / BytesPerSecond; }
    std::string_view Samples() const { return samples_; }

private:
    std::string wav_;
    std::string_view samples_;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

}  // namespace brightmere
