// Layouts. One that is accepted is put on a canvas, tapped, run and drawn; accepted or not, it leaves nothing
// behind in the scene.
#include <nlohmann/json.hpp>

#include "engine/runtime/screen.h"
#include "engine/scene/layout.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "game/boosters/item_manager.h"
#include "tests/fuzz/studio.h"

namespace brightmere::testing {
namespace {

using Json = nlohmann::ordered_json;

constexpr size_t MaxSeedBytes = 800;

/// The fields that the game's own layouts leave alone.
constexpr const char* RareFields = R"({"rotation":[10,20,30],"scale":[1,2],"components":{
    "Canvas":{"overrideSorting":true,"sortingLayer":"Dialog","sortingOrder":1},
    "CanvasScaler":{"referenceResolution":[9,16],"matchWidthOrHeight":0.5},
    "Text":{"text":"<color=#FF0000>a</color> <link=\"b\">あ\n한</link>","richText":true,"enabled":true}}})";

constexpr const char* BoosterButton = R"({"name":"a","components":{"Image":{"raycastTarget":true},"Text":{},
    "ButtonTouchEffect":{},"ItemButton":{"iconImage":".","lockOverlay":".","lockLevelText":".","adBadge":".",
    "countBadge":".","badgeImage":".","countText":"."}}})";

/// Drops the components that need a running game. Small subtrees become seeds, since large ones are slow.
void AddSeeds(Json& node, std::vector<std::string>& seeds) {
    if (node.contains("components")) {
        const Json components = std::exchange(node["components"], Json::object());
        for (const auto& [name, fields] : components.items()) {
            if (ComponentRegistry::Find(name)) node["components"][name] = fields;
        }
    }
    std::vector<std::string> parts;
    if (node.contains("children")) {
        for (Json& child : node["children"]) AddSeeds(child, parts);
    }
    if (node.dump().size() <= MaxSeedBytes) parts = {node.dump()};
    seeds.insert(seeds.end(), parts.begin(), parts.end());
}

class LayoutTarget final : public Studio {
public:
    LayoutTarget() { SceneObject::Create("Items").AddComponent<ItemManager>(); }

    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds{RareFields, BoosterButton};
        for (const PackedAsset& asset : BuiltAssets(AssetKind::Layout)) {
            Json tree = Json::parse(asset.bytes);
            AddSeeds(tree, seeds);
        }
        return seeds;
    }

    void Run(const std::string& input) override {
        UnlessRefused([&] {
            SceneObject& copy = Decode<Layout>(AssetKind::Layout, input)->Instantiate(&canvas);
            Tap(Screen::Size() / 2);
            Draw();
            copy.Destroy();
        });
        RunFrames();
        EXPECT_EQ(canvas.ChildCount(), 0);
        EXPECT_EQ(Canvas::Layers().size(), 1U);
        EXPECT_EQ(Scene::Current().TemplateShelf().Find(InputName), nullptr);
    }
};

const bool Registered = RegisterTarget<LayoutTarget>("layout");

}  // namespace
}  // namespace brightmere::testing
