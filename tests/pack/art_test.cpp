/*
 * Checks how SVG drawings become sprites: the sizes they are rendered at, the reuse of earlier
 * renderings, and the refusals that name a bad file. The fixture writes drawings into a temporary
 * folder and bakes that folder, with the cache inside it, so a second bake in one test sees what
 * the first one left. The last test reads the shipped palette and jewel looks instead.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "tools/pack/art/jewel_drawings.h"
#include "tools/pack/files.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

const fs::path GameRes = fs::path(BRIGHTMERE_SOURCE_DIR) / "GameRes";

/// The width in the header of each picture's PNG.
std::vector<int> RenderedWidths(const BakedSprite& sprite) {
    std::vector<int> widths;
    for (const auto& picture : sprite.pictures) {
        // A PNG holds its width as four big-endian bytes from offset 16, and these are the lower
        // two, enough up to 65535. A width of 300 is stored as 1 and 44, and 1 * 256 + 44 gives
        // 300 again. A picture too short for a header makes at() throw.
        widths.push_back(static_cast<uint8_t>(picture.png.at(18)) << 8 |
                         static_cast<uint8_t>(picture.png.at(19)));
        EXPECT_EQ(widths.back(), picture.width);
    }
    return widths;
}

class ArtTest : public ::testing::Test {
protected:
    // The folder is named after the process, so tests that run in one process share its path and
    // would find each other's drawings and cache if it stayed.
    void TearDown() override { fs::remove_all(root_); }

    void Draw(const std::string& file, std::string_view attributes, std::string_view body = "") {
        WriteFile(root_ / "Art" / file,
                  fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
    }

    std::vector<BakedSprite> Bake() { return BakeSprites(root_, root_ / "cache"); }

    void ExpectRefusal(const std::string& file, const std::string& reason) {
        // One message has to hold both the file and the reason; either alone does not pass.
        EXPECT_THAT([&] { Bake(); }, ThrowsMessage<PackError>(AllOf(HasSubstr(file), HasSubstr(reason))));
    }

    const fs::path root_ = fs::temp_directory_path() / fmt::format("brightmere art {}", getpid());
};

TEST_F(ArtTest, BakesWhatTheRootElementDeclares) {
    // stroke-width stands first so that a search for "width" that stops inside a longer attribute
    // name would read 9 instead of 200.
    Draw("Panels/panel.svg", R"(stroke-width="9" width="200" height="100" data-border="1 2 3 4.5")");
    Draw("BuiltIn/sky.svg", R"(width="1000" height="2200")");

    const auto sprites = Bake();

    // The order is not that of the paths, where BuiltIn would come before Panels; by name, panel
    // comes before sky.
    ASSERT_EQ(sprites.size(), 2u);
    const BakedSprite& panel = sprites[0];
    EXPECT_EQ(panel.name, "panel");
    EXPECT_FALSE(panel.builtIn);
    EXPECT_THAT((std::array{panel.width, panel.height}), ElementsAre(200, 100));
    EXPECT_THAT((std::array{panel.border.left, panel.border.bottom, panel.border.right, panel.border.top}),
                ElementsAre(1, 2, 3, 4.5));
    // These are 1.5, 1, 0.7, 0.5, 0.35 and 0.25 times the declared 200. The sky is 2200 high, so
    // 0.5 is the largest of these factors that keeps it within 1100, and its list starts at 500.
    EXPECT_THAT(RenderedWidths(panel), ElementsAre(300, 200, 140, 100, 70, 50));
    EXPECT_TRUE(sprites[1].builtIn);
    EXPECT_THAT(RenderedWidths(sprites[1]), ElementsAre(500, 350, 250)) << "held to 1100 pixels of height";
}

TEST_F(ArtTest, RendersADrawingAgainOnlyWhenItChanges) {
    constexpr auto Attributes = R"(width="10" height="10" data-sizes="soft")";
    Draw("dot.svg", Attributes);
    Bake();
    // Replacing the cached PNG with a marker shows where the next bake takes its picture from: a
    // fresh rendering could not return this text.
    WriteFile(FilesBelow(root_ / "cache", ".png").at(0), "cached");
    EXPECT_EQ(Bake()[0].pictures[0].png, "cached");

    Draw("dot.svg", Attributes, R"(<circle r="4"/>)");
    // The marker is too short to have a PNG header, so reading a width proves that the changed
    // drawing was rendered anew.
    EXPECT_THAT(RenderedWidths(Bake()[0]), ElementsAre(6));
}

TEST_F(ArtTest, NamesTheFileAtFault) {
    const struct {
        const char *attributes, *body, *reason;
    } cases[] = {
        {R"(height="9")", "", "width"},
        {R"(width="9mm" height="9")", "", "width"},
        {R"(width="9" height="9" data-border="1 2 3")", "", "data-border"},
        {R"(width="9" height="9" data-border="5 0 4 0")", "", "larger than the borders"},
        {R"(width="9" height="9" data-sizes="huge")", "", "huge"},
        {R"(width="9" height="9")", "<text>Hi</text>", "paths"},
        {R"(width="9" height="9")", "<g>", "cannot be rendered"},
    };
    for (const auto& [attributes, body, reason] : cases) {
        Draw("bad.svg", attributes, body);
        ExpectRefusal("bad.svg", reason);
    }
    // The first bad.svg is still there with its unclosed group, so the clash of names has to be
    // reported ahead of that rendering error. The folder does not make a name different.
    Draw("Other/bad.svg", R"(width="9" height="9")");
    ExpectRefusal("Other/bad.svg", "is taken");
}

TEST_F(ArtTest, RefusesAJewelThatCannotBeFilledIn) {
    WriteFile(root_ / "palette.json", R"([{"id": 5, "name": "red", "hex": "#E8333F"}])");
    // The palette has a red, but the looks say nothing about it.
    WriteFile(root_ / "Art/Jewels/looks.json", "{}");
    ExpectRefusal("looks.json", "red");

    WriteFile(root_ / "Art/Jewels/looks.json", R"({"red": {"cut": "round", "emblem": "dot"}})");
    Draw("Jewels/seat.svg", R"(color="{{tone 101}}")");
    ExpectRefusal("seat.svg", "tone 101");
}

TEST(JewelArt, EveryColourHasThreeSpritesAndAnEmblemOfItsOwn) {
    const auto palette = nlohmann::json::parse(ReadFile(GameRes / "palette.json"));
    const auto looks = nlohmann::json::parse(ReadFile(GameRes / "Art/Jewels/looks.json"));
    std::set<std::string> emblems;
    // Iterating a JSON object yields its values, here the looks. The set drops repeats, so two
    // colours that share an emblem leave it one short of the palette.
    for (const auto& look : looks) emblems.insert(look.at("emblem").get<std::string>());
    EXPECT_EQ(emblems.size(), palette.size());

    const auto drawings = JewelDrawings(GameRes / "Art/Jewels", GameRes / "palette.json");
    ASSERT_EQ(drawings.size(), 3 * palette.size());
    // The number in a drawing's name is the colour's id in the palette, and 5 is red. No "{{" may
    // be left once the template is filled in.
    const auto redSeat = std::ranges::find(drawings, "seat_5", &Drawing::name);
    ASSERT_NE(redSeat, drawings.end());
    EXPECT_THAT(redSeat->svg, AllOf(HasSubstr("#e8333f"), ::testing::Not(HasSubstr("{{"))));
}

}  // namespace
}  // namespace brightmere::pack
