// Materials. Whatever numbers an accepted one holds, its effect can be drawn.
#include "engine/draw/material.h"
#include "engine/ui/image.h"
#include "tests/fuzz/studio.h"

namespace brightmere::testing {
namespace {

class MaterialTarget final : public Studio {
public:
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (const PackedAsset& asset : BuiltAssets(AssetKind::Material)) seeds.push_back(asset.bytes);
        return seeds;
    }

    void Run(const std::string& input) override {
        UnlessRefused([&] {
            // Decode runs before SetMaterial is entered, so if it throws, the image keeps the
            // material of an earlier input.
            image_.SetMaterial(Decode<Material>(AssetKind::Material, input));
            // Both clocks are set by hand to the same moment, so an effect that moves with time is
            // drawn at three fixed points and a failing input fails again when repeated.
            for (double seconds : {0.0, 0.3, 0.8}) {
                engine->Clock().time = engine->Clock().unscaledTime = seconds;
                Draw();
            }
        });
    }

private:
    Image& image_ = SceneObject::Create("Image", &canvas).AddComponent<Image>();
};

const bool Registered = RegisterTarget<MaterialTarget>("material");

}  // namespace
}  // namespace brightmere::testing
