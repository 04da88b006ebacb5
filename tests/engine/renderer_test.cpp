/*
 * Checks what the renderer puts on screen and how much work it spends on it. The fixture runs a
 * small headless engine with one canvas, makes PNG pictures on the spot and hangs images under the
 * canvas. A test then either reads a pixel through ColorAt, which captures the display, or looks
 * at the draw list from Build for its quads and draw calls. Images without a layer of their own
 * are drawn in the order they were added, so a later one covers an earlier one, and several colour
 * checks rest on that.
 */
#include <fstream>
#include <iterator>

#include <SDL_image.h>

#include "engine/draw/material.h"
#include "engine/draw/picture_decoder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/trail.h"
#include "hosts/headless/offscreen_display.h"
#include "tests/support/allocation_counter.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

constexpr uint32_t Red = 0xFF0000;
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Blue = 0x0000FF;

/// Drawn at a fifth of the size, so that five canvas units make a pixel.
class RendererTest : public EngineTest {
public:
    // The screen size is set before the restart so that the new engine starts with it, and the
    // canvas is made after it so that it belongs to that engine. A canvas 1080 wide on 216 pixels
    // gives the five units to a pixel that ColorAt divides by.
    RendererTest() {
        options.screenWidth = 216;
        options.screenHeight = 384;
        RestartEngine();
        canvas = MakeCanvas();
    }

    /// A square of one colour inside a frame of another.
    SpritePicture Picture(int side, uint32_t color, int frame = 0, uint32_t frameColor = 0) const {
        // The format carries no alpha, so a picture hides whatever lies under it.
        const CPtr<SDL_Surface, SDL_FreeSurface> surface(
            SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_XRGB8888));
        const SDL_Rect inside{frame, frame, side - 2 * frame, side - 2 * frame};
        // The frame colour goes over the whole surface first and the inside over that. With side
        // 40 and frame 10 the inside is 20 by 20 at (10, 10); with frame 0 it covers everything
        // and the frame colour is gone.
        SDL_FillRect(surface.get(), nullptr, frameColor);
        SDL_FillRect(surface.get(), &inside, color);
        // Later calls overwrite the same file, which is fine because the bytes are read back
        // before returning.
        const auto path = dataDir.Path() / "picture.png";
        IMG_SavePNG(surface.get(), path.c_str());
        std::ifstream file(path, std::ios::binary);
        return {side, side, std::string(std::istreambuf_iterator<char>(file), {})};
    }
    // The sprite measures 200 by 200 canvas units, or 40 pixels, whatever the side of its
    // pictures, so tests can vary the resolution without moving anything.
    static SpriteRef MakeSprite(std::vector<SpritePicture> pictures, SpriteBorder border = {}) {
        return std::make_shared<Sprite>("sprite", Vec2{200, 200}, border, std::move(pictures));
    }
    // Without a sprite the image is a plain rectangle in its colour; without a parent it goes
    // directly under the canvas.
    Image& AddImage(SpriteRef sprite, Vec2 position, Vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create("Image", parent ? parent : canvas.Get());
        object.SetAnchoredPosition(position);
        object.SetSize(size);
        Image& image = object.AddComponent<Image>();
        image.SetSprite(std::move(sprite));
        return image;
    }

    Renderer& GetRenderer() { return host.Display().GetRenderer(); }
    const DrawList& Build() { return GetRenderer().Build(host.Display().Viewport()); }
    // The position counts from the middle of the screen with y upwards, while rows count
    // downwards, hence the minus. For {360, 0} this reads column 108 + 72 = 180 of row 192.
    uint32_t ColorAt(Vec2 position) {
        const Pixels pixels = host.Display().Capture();
        const int x = pixels.width / 2 + static_cast<int>(position.x / 5);
        const int y = pixels.height / 2 - static_cast<int>(position.y / 5);
        return pixels.values[static_cast<size_t>(y * pixels.width + x)] & 0xFFFFFFU;
    }

    Handle<SceneObject> canvas;
};

TEST_F(RendererTest, AShapeWhoseCornersOverflowIsLeftOut) {
    // A corner lies 100 units from the centre, and 100 times 3e38 is beyond the largest float,
    // about 3.4e38, so the corners become infinite.
    AddImage(nullptr, {}, {200, 200}).GetObject().SetLocalScale(3e38f);
    EXPECT_THAT(Build().Quads(), IsEmpty());
}

TEST_F(RendererTest, ASlicedImageKeepsItsBorderAndIsCutByItsFill) {
    AddImage(nullptr, {}, {1080, 1920}).SetColor({0, 0, 1, 1});
    // The red frame is 10 of 40 pixels, so 50 of the sprite's 200 units, and lies within the
    // border of 75 that slicing leaves unstretched.
    Image& panel = AddImage(MakeSprite({Picture(40, Green, 10, Red)}, {75, 75, 75, 75}), {}, {800, 400});
    panel.SetType(ImageType::Sliced);
    EXPECT_EQ(ColorAt({360, 0}), Red);
    // This point is 65 units from the right and the top edge, just past the frame. Stretching the
    // whole picture to 800 would widen the frame to 200 and make it red.
    EXPECT_EQ(ColorAt({335, 135}), Green);
    EXPECT_EQ(ColorAt({0, 160}), Red);

    // A quarter of 800 leaves x from -400 to -200. At -215 the panel is still green because it is
    // cut off; squeezed into that width, it would show its right frame there.
    panel.SetFillAmount(0.25f);
    EXPECT_EQ(ColorAt({-215, 0}), Green);
    EXPECT_EQ(ColorAt({-185, 0}), Blue);

    panel.SetFillAmount(1);
    // Two borders of 75 do not fit into a width of 100, yet the panel must still end at 50 and
    // keep its frame.
    panel.GetObject().SetSize({100, 400});
    EXPECT_EQ(ColorAt({40, 0}), Red);
    EXPECT_EQ(ColorAt({60, 0}), Blue);
}

TEST_F(RendererTest, LayersSortAndGroupsFadeWhatIsBelowThem) {
    AddImage(nullptr, {}, {1080, 1920}).SetColor({0, 0, 0, 1});
    SceneObject& group = SceneObject::Create("Group", canvas.Get());
    Image& raised = AddImage(nullptr, {}, {200, 200}, &group);
    raised.SetColor({1, 0, 0, 1});
    // Added after the group, this image covers the red one until that gets a layer of its own.
    AddImage(nullptr, {}, {200, 200}).SetColor({0, 0, 1, 1});
    EXPECT_EQ(ColorAt({}), Blue);

    Canvas& layer = raised.GetObject().AddComponent<Canvas>();
    layer.SetOverrideSorting(true);
    layer.SetSorting("Default", 1);
    EXPECT_EQ(ColorAt({}), Red);
    // The fade reaches the image although its canvas sorts apart from the group: red is 0.2 * 255
    // = 0x33, and the blue below keeps 0.8 * 255 = 0xCC.
    group.AddComponent<CanvasGroup>().SetAlpha(0.2f);
    EXPECT_EQ(ColorAt({}), 0x3300CC);
    raised.SetEnabled(false);
    EXPECT_EQ(ColorAt({}), Blue);
}

TEST_F(RendererTest, AnEffectAddsLightInTheSameBatchAndKeepsFramesComing) {
    const auto glow = [](const Material& material, const Surface& surface, Painter& painter) {
        painter.DrawSprite(nullptr, surface.rect, {material.FloatAt(0), 0, 0, 1}, Blend::Additive);
        painter.KeepAnimating();
    };
    Shader::Register({"Glow", {{"_Red", 0}}, glow});
    // A float the shader does not declare, a shader nobody registered and broken JSON are each
    // refused.
    EXPECT_THROW(Material::Parse("m", R"({"shader": "Glow", "floats": {"_Blue": 1}})"), AssetError);
    EXPECT_THROW(Material::Parse("m", R"({"shader": "Gloom"})"), AssetError);
    EXPECT_THROW(Material::Parse("m", "[1"), AssetError);

    AddImage(nullptr, {}, {200, 200}).SetColor({0, 0, 1, 1});
    AddImage(nullptr, {}, {200, 200})
        .SetMaterial(Material::Parse("m", R"({"shader": "Glow", "floats": {"_Red": 1}})"));
    // Red is added to the blue below instead of replacing it, and the change of blending does not
    // split the batch.
    EXPECT_EQ(ColorAt({}), Red | Blue);
    EXPECT_EQ(Build().DrawCalls(), 1);
    // The list has just been built, so only the effect's KeepAnimating call can make it stale.
    EXPECT_TRUE(GetRenderer().IsStale());
}

TEST_F(RendererTest, ABoardOfManySpritesIsOneBatchWithoutSeams) {
    // The red picture behind the board shows through any seam between the cells.
    AddImage(MakeSprite({Picture(600, Red)}), {}, {1080, 1920});
    std::vector<SpriteRef> sprites;
    for (int i = 0; i < 12; ++i) sprites.push_back(MakeSprite({Picture(8 + i, Green)}));
    // A cell is 6.66 pixels wide, so its edges fall between pixels, where rounding neighbours
    // differently would open gaps.
    constexpr float Side = 33.3f;
    for (size_t i = 0; i < 80 * 80; ++i) {
        const Vec2 cell{static_cast<float>(i % 80) - 40, static_cast<float>(i / 80) - 40};
        AddImage(sprites[i % sprites.size()], cell * Side, Vec2::All(Side));
    }
    EXPECT_THAT(host.Display().Capture().values, Each(0xFF000000 | Green));

    SceneObject::Create("Label", canvas.Get()).AddComponent<Text>().SetText("Level レベル 레벨");
    // The label mixes three scripts and still adds just one draw call to that of the board.
    EXPECT_EQ(Build().DrawCalls(), 2);
    // About 33 columns and 59 rows, or 1947 of the 6400 cells, touch the screen; the rest of the
    // limit leaves room for the background and the label.
    EXPECT_LT(Build().Quads().size(), 2100) << "cells outside the screen are left out";
}

TEST_F(RendererTest, TheSmallestSufficientPictureIsDrawn) {
    Image& image =
        AddImage(MakeSprite({Picture(80, Red), Picture(40, Green), Picture(20, Blue)}), {}, {200, 200});
    // Growing, a sprite meets the pictures that were decoded ahead.
    for (const auto& [scale, color] :
         {std::pair{0.3f, Blue}, {1.0f, Green}, {1.2f, Red}, {3.0f, Red}, {1.0f, Green}, {0.3f, Blue}}) {
        image.GetObject().SetLocalScale(scale);
        EXPECT_EQ(ColorAt({}), color) << scale;
    }

    image.GetObject().SetLocalScale(1.0f);
    // The strip is 12 by 180 pixels; going by its height would pick the red picture.
    image.GetObject().SetSize({60, 900});
    image.SetType(ImageType::Sliced);
    EXPECT_EQ(ColorAt({}), Blue) << "a strip goes by its width";
}

TEST_F(RendererTest, PicturesDecodedAheadAreTakenByTheirKeys) {
    // Declared before the decoder, the pictures are destroyed after it.
    const std::array pictures{Picture(400, Red), Picture(400, Green), SpritePicture{8, 8, "not a picture"}};
    PictureDecoder decoder;
    // More than may wait at once, so that some are let go and decoded again when they are taken.
    constexpr uint64_t Keys = 60;
    for (uint64_t key = 0; key < Keys; ++key) decoder.Request(key, pictures[key % 3]);
    // The condition lowers the key before the body runs, so the unsigned count goes from 60 to 0
    // without wrapping. Key 60 was never requested and must be decoded on the spot.
    for (uint64_t key = Keys + 1; key-- > 0;) {
        const Pixels pixels = decoder.Take(key, pictures[key % 3]);
        if (key % 3 == 2) {
            EXPECT_THAT(pixels.values, IsEmpty()) << key;
        } else {
            ASSERT_EQ(pixels.values.size(), 400 * 400) << key;
            EXPECT_EQ(pixels.values[0], 0xFF000000 | (key % 3 == 0 ? Red : Green)) << key;
        }
    }
}

TEST_F(RendererTest, TheAtlasOutlastsFreedSpritesAndGrowsForACrowdedFrame) {
    const std::array pictures{Picture(390, Red), Picture(390, Green)};
    Image& image = AddImage(nullptr, {}, {200, 200});
    for (size_t i = 0; i < 30; ++i) {
        // The old sprite is let go before the next is made. The colours alternate, so a place in
        // the atlas that still held the previous picture would show.
        image.SetSprite(nullptr);
        image.SetSprite(MakeSprite({pictures[i % 2]}));
        ASSERT_EQ(ColorAt({}), i % 2 == 0 ? Red : Green) << i;
    }
    // Each image gets a sprite of its own, so 31 pictures of 390 by 390 are needed in one frame
    // and none can be dropped to make room.
    for (int i = 0; i < 30; ++i) AddImage(MakeSprite({pictures[0]}), {}, {200, 200});
    EXPECT_EQ(Build().Quads().size(), 31);
    EXPECT_EQ(ColorAt({}), Red);

    // The damaged picture draws nothing over the red and is logged once.
    AddImage(MakeSprite({{8, 8, "not a picture"}}), {}, {200, 200});
    EXPECT_EQ(ColorAt({}), Red);
    EXPECT_EQ(CountLogged("damaged"), 1);
}

TEST_F(RendererTest, AStillSceneIsNeitherDrawnAgainNorAllocatedFor) {
    Image& image = AddImage(MakeSprite({Picture(8, Red)}), {}, {200, 200});
    Text& label = SceneObject::Create("Label", canvas.Get()).AddComponent<Text>();
    label.SetText("Still");
    SceneObject& comet = SceneObject::Create("Comet", canvas.Get());
    comet.AddComponent<Trail>();
    RunFrames();
    const size_t stillQuads = Build().Quads().size();
    comet.SetAnchoredPosition({300, 0});
    RunFrames();
    EXPECT_GT(Build().Quads().size(), stillQuads);
    // A second is enough for the trail to fade, which brings the count back and lets the scene
    // come to rest before allocations are counted.
    RunSeconds(1);
    EXPECT_EQ(Build().Quads().size(), stillQuads);

    const size_t allocations = AllocationCount();
    RunFrames(10);
    // Both setters get the value already held, which must not count as a change.
    label.SetText("Still");
    image.SetFillAmount(1);
    EXPECT_FALSE(GetRenderer().IsStale());
    Build();
    EXPECT_EQ(AllocationCount(), allocations);

    label.SetText("Moved");
    EXPECT_TRUE(GetRenderer().IsStale());
}

}  // namespace
}  // namespace brightmere::testing
