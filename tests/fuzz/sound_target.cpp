// Sounds. The device plays a clip's samples as they lie, so those of an accepted clip must be whole frames of
// the file, in the device's format.
#include "engine/assets/format/binary.h"
#include "engine/audio/audio_clip.h"
#include "tests/fuzz/studio.h"

namespace brightmere::testing {
namespace {

/// From the word "WAVE" to the word "data".
constexpr size_t FormatAt = 8;
constexpr size_t FormatSize = 32;

class SoundTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        BinaryWriter chunks;
        chunks.Bytes(format_);
        chunks.Text(std::string(2 * AudioClip::BytesPerFrame, 1));
        BinaryWriter file;
        file.Bytes("RIFF");
        file.Text(chunks.Written());
        return {file.Take()};
    }

    void Run(const std::string& input) override {
        UnlessRefused([&] {
            const AudioClip clip(InputName, input);
            EXPECT_EQ(input.substr(FormatAt, FormatSize), format_);
            EXPECT_GT(clip.Length(), 0);
            EXPECT_EQ(clip.Samples().size() % AudioClip::BytesPerFrame, 0U);
            EXPECT_THAT(input, HasSubstr(std::string(clip.Samples())));
        });
    }

private:
    std::string format_ = BuiltAssets(AssetKind::AudioClip).at(0).bytes.substr(FormatAt, FormatSize);
};

const bool Registered = RegisterTarget<SoundTarget>("sound");

}  // namespace
}  // namespace brightmere::testing
