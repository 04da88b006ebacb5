/*
 * Measures what the board costs to draw and checks which effects share a material. Draw builds the
 * quads for the viewport and returns the number of draw calls, which must stay within a fixed
 * budget even on an 80 by 80 board. A resting board must cause neither allocations nor a redraw.
 * The material test creates effects one by one and compares the materials they end up with.
 */
#include "engine/ui/image.h"
#include "framework/assets/res_manager.h"
#include "game/fx/gem_block_fx_materials.h"
#include "game/fx/gem_block_fx_shared_time_driver.h"
#include "game/rules/tray_layout.h"
#include "hosts/headless/offscreen_display.h"
#include "tests/game/board_test.h"
#include "tests/support/allocation_counter.h"

namespace brightmere::testing {
namespace {

class DrawingTest : public BoardTest {
public:
    static constexpr std::size_t MaxDrawCalls = 16;

    Renderer& GetRenderer() { return host.Display().GetRenderer(); }
    std::size_t Draw() { return GetRenderer().Build(host.Display().Viewport()).DrawCalls(); }
};

TEST_F(DrawingTest, ABoardAtRestNeitherAllocatesNorAsksToBeDrawn) {
    Play("aabbccdd", "bbaaddcc");
    Move({0, 0}, rules::SlotPosition(0));
    Move({2, 0}, {0, 0});
    RunSeconds(4);
    // Built once before counting, so that the work left over from the moves is not charged to the
    // quiet seconds that follow.
    Draw();
    const std::size_t allocations = AllocationCount();
    RunSeconds(2);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_FALSE(GetRenderer().IsStale());
}

TEST_F(DrawingTest, TheLargestBoardIsPlayedAndCelebratedInAFewDrawCalls) {
    constexpr int Side = 80;
    std::string picture;
    std::string jewels;
    for (int row = 0; row < Side; ++row) {
        // Jewels are one colour ahead of their row, so no cell starts complete and a jewel of row
        // 39 fits a cell of row 40.
        picture += ' ' + std::string(Side, static_cast<char>('a' + row % 10));
        jewels += ' ' + std::string(Side, static_cast<char>('a' + (row + 1) % 10));
    }
    Play(picture.substr(1), jewels.substr(1));
    Move({40, 40}, rules::SlotPosition(0));
    // The move before emptied part of row 40. Jewels from row 39 now fly into it, and the drawing
    // is measured in mid-flight.
    TapCell({40, 39});
    TapCell({40, 40});
    RunFrames(20);
    EXPECT_LE(Draw(), MaxDrawCalls);

    Level().DebugForceCompleteCurrentLevelAndShowSettlement();
    ASSERT_TRUE(RunUntil([&] { return flow.successPanel.has_value(); }));
    RunSeconds(2);
    EXPECT_LE(Draw(), MaxDrawCalls);
    ASSERT_TRUE(RunUntil([&] { return settlements == 1; }));
    EXPECT_TRUE(BoardIsSound());
}

TEST_F(DrawingTest, AnAbsurdNumberOfRunnersDoesNotStallTheFrame) {
    // A count of 1e19 does not even fit a signed 64-bit integer. The effect must still draw
    // something, but fewer than 100 quads.
    SceneObject::Create("Effect", &MakeCanvas())
        .AddComponent<Image>()
        .SetMaterial(Material::Parse(
            "m",
            R"({"shader": "UI/GemBlockFX", "floats": {"_Loop": 1, "_RunSeconds": 1, "_RunCount": 1e19}})"));
    EXPECT_THAT(GetRenderer().Build(host.Display().Viewport()).Quads().size(), AllOf(Gt(0U), Lt(100U)));
}

TEST_F(DrawingTest, EffectsShareTheirMaterialAllTogetherByRingOrNotAtAll) {
    const MaterialRef wave = ResManager::Instance().Load<Material>("Materials/LevelCompleteWave");
    const auto show = [&](bool shared, int ring) {
        SceneObject& effect = SceneObject::Create("Effect");
        // Kept inactive until the driver is configured, so that activation already sees the chosen
        // sharing mode and ring.
        effect.SetActive(false);
        const Image& image = effect.AddComponent<Image>();
        auto& driver = effect.AddComponent<GemBlockFXSharedTimeDriver>();
        driver.sharedMaterial = wave;
        driver.useSharedMaterial = shared;
        driver.useRingSharedMaterial = true;
        driver.PrepareForRing(ring);
        effect.SetActive(true);
        return image.GetMaterial();
    };
    // Full sharing wins over the ring setting, which is switched on in each of these cases.
    EXPECT_EQ(show(true, 3), wave);
    // Ring -1 belongs to no ring, so each effect gets a material of its own.
    EXPECT_NE(show(false, -1), show(false, -1));
    const MaterialRef inner = show(false, 0);
    EXPECT_EQ(show(false, 0), inner);
    RunSeconds(1);
    const auto startOf = [](const MaterialRef& material) {
        return material->GetFloat(GemBlockFXPhaseUtil::SweepOffsetId);
    };
    // A ring's material remembers when it was first needed: ring 1 appears a second after ring 0,
    // so its sweep starts one later. The tolerance allows for about a frame.
    EXPECT_NEAR(startOf(show(false, 1)) - startOf(inner), 1, 0.02);
    GemBlockFXRingMaterialPool::ReleaseSession();
    EXPECT_NE(show(false, 0), inner);
}

}  // namespace
}  // namespace brightmere::testing
