// Sprites. One that is accepted is packed again byte for byte, and can be drawn whole and sliced.
#include "engine/assets/format/packed_sprite.h"
#include "engine/ui/image.h"
#include "tests/fuzz/studio.h"

namespace brightmere::testing {
namespace {

// Keeps seeds short: a repacked sprite of 700 bytes is still taken, one of 701 is left out.
constexpr size_t MaxSeedBytes = 700;

class SpriteTarget final : public Studio {
public:
    SpriteTarget() { image_.SetPreserveAspect(true); }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (const PackedAsset& asset : BuiltAssets(AssetKind::Sprite)) {
            const SpriteRef built = UnpackSprite(asset.address, asset.bytes);
            // Repacks the sprite with its own size and border but only the last of its pictures,
            // so the seed stays a valid sprite with far less data.
            std::string smallest =
                PackSprite({"", built->Size(), built->Border(), {built->Pictures().back()}});
            if (smallest.size() <= MaxSeedBytes) seeds.push_back(std::move(smallest));
        }
        return seeds;
    }

    void Run(const std::string& input) override {
        UnlessRefused([&] {
            const SpriteRef sprite = Decode<Sprite>(AssetKind::Sprite, input);
            // Compared with the raw input, so an accepted file that holds anything the sprite does
            // not keep is a failure.
            EXPECT_EQ(PackSprite(*sprite), input);
            image_.SetSprite(sprite);
            // The same sprite is drawn both ways, because slicing also brings its border into the
            // drawing.
            for (ImageType type : {ImageType::Simple, ImageType::Sliced}) {
                image_.SetType(type);
                Draw();
            }
        });
    }

private:
    // One image serves all inputs; it hangs on the canvas of the base class, which is built before
    // it.
    Image& image_ = SceneObject::Create("Image", &canvas).AddComponent<Image>();
};

const bool Registered = RegisterTarget<SpriteTarget>("sprite");

}  // namespace
}  // namespace brightmere::testing
