/*
 * Checks text from markup to clickable label: reading tags, choosing fonts, breaking lines,
 * shrinking to fit and finding links. Most layout tests call LayOutText directly through LayOut
 * and measure with Width instead of fixed numbers, so they do not depend on the exact metrics of a
 * font. The last test goes through the Text component on a canvas.
 */
#include "engine/ui/text.h"

#include <map>

#include "engine/text/font_set.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

class TextTest : public EngineTest {
public:
    static TextLayout LayOut(std::string_view text, Vec2 size, const TextStyle& style) {
        return LayOutText(ReadMarkup(text, true), style, {{}, size}, FontSet::Current());
    }
    // Right-aligned in an empty rectangle at the origin, the text ends at x 0, so its first pen
    // position is minus its width. Equal least and largest sizes keep it at 100. The text needs at
    // least one visible glyph, as front is taken unchecked.
    static float Width(std::string_view text) {
        const TextStyle style{.minSize = 100, .maxSize = 100, .align = TextAlign::Right};
        return -LayOut(text, {}, style).glyphs.front().pen.x;
    }
    static std::vector<int> GlyphsPerLine(const TextLayout& layout) {
        std::vector<int> counts;
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            // y points upwards, so a lower pen than the glyph before means a new line. Spaces
            // yield no glyphs, and "one two" counts as six.
            if (i == 0 || layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) counts.push_back(0);
            ++counts.back();
        }
        return counts;
    }
};

TEST(MarkupTest, OnlyWellFormedTagsAreRemoved) {
    // Closing tags are removed even with nothing open, while an unknown colour, an unknown tag and
    // an unfinished one stay as typed.
    const std::map<std::string, std::string> cases{{"a<color=#F00>b</color>c", "abc"},
                                                   {"<link=\"terms\">約</link>", "約"},
                                                   {"</color></color>x", "x"},
                                                   {"1 < 2 <color=#00FF00>>", "1 < 2 >"},
                                                   {"<color=mauve><b>x<link=", "<color=mauve><b>x<link="}};
    for (const auto& [text, plain] : cases) EXPECT_EQ(StripMarkup(text), plain);
}

TEST(MarkupTest, ColoursNestAndDamagedBytesAreReplaced) {
    // Closing the inner colour brings back the outer one for the stray byte. The cut-off sequence
    // of two bytes at the end becomes a single replacement character, outside any colour.
    const auto text = ReadMarkup("<color=#F00><color=#00F>é</color>\x80</color>\xE3\x81", true).characters;
    ASSERT_EQ(text.size(), 3);
    EXPECT_THAT(text[0], FieldsAre(U'é', Color{0, 0, 1, 1}, std::nullopt));
    EXPECT_THAT(text[1], FieldsAre(U'\uFFFD', Color{1, 0, 0, 1}, std::nullopt));
    EXPECT_THAT(text[2], FieldsAre(U'\uFFFD', std::nullopt, std::nullopt));
}

TEST_F(TextTest, EachScriptFindsItsFontAndPairsAreKerned) {
    const FontSet& fonts = FontSet::Current();
    EXPECT_EQ(fonts.Find(U'ß').font, 0);
    EXPECT_EQ(fonts.Find(U'宝').font, 1);
    EXPECT_EQ(fonts.Find(U'석').font, 2);
    // At size 100 the pair must be more than one unit narrower than its letters apart, so rounding
    // alone cannot pass.
    EXPECT_LT(Width("AV"), Width("A") + Width("V") - 1);
}

TEST_F(TextTest, LinesBreakWhereTheScriptAllows) {
    struct Case {
        std::string text;
        std::string justFits;
        std::vector<int> glyphsPerLine;
    };
    // The second text is the widest start that fits. A word moves down whole, a hyphen stays on
    // its line, and a word too long for any line is split. Japanese breaks between characters, but
    // a full stop may not begin a line, so it takes the character before it along, and an opening
    // bracket may not end one. Korean breaks at its spaces.
    const std::vector<Case> cases{
        {"one two three", "one two", {6, 5}}, {"one\ntwo", "one two", {3, 3}},
        {"mid-level", "mid-lev", {4, 5}},     {"mmmmm", "mm", {2, 2, 1}},
        {"宝石を動かす", "宝石を動", {4, 2}}, {"宝石です。次", "宝石です", {3, 3}},
        {"宝石を「動」", "宝石を「", {3, 3}}, {"보석을 옮기세요", "보석을 옮기", {3, 4}},
    };
    for (const auto& [text, justFits, glyphsPerLine] : cases) {
        const TextStyle style{.minSize = 100, .maxSize = 100, .wrap = true};
        // The extra unit keeps rounding from pushing the last glyph that fits onto the next line.
        EXPECT_EQ(GlyphsPerLine(LayOut(text, {Width(justFits) + 1, 1000}, style)), glyphsPerLine) << text;
    }
}

TEST_F(TextTest, AutoSizeShrinksRatherThanSplitAWordAndReportsWhatStillOverflows) {
    const TextStyle style{.minSize = 20, .maxSize = 100, .wrap = true};
    const float width = Width("Einstellungen");

    EXPECT_EQ(LayOut("Einstellungen", {width, 1000}, style).fontSize, 100);
    const TextLayout halved = LayOut("Einstellungen", {width / 2, 1000}, style);
    EXPECT_NEAR(halved.fontSize, 50, 0.5);
    EXPECT_FALSE(halved.overflows);
    // A tenth of the width would need size 10. The layout stops at the least size, 20, and reports
    // the overflow.
    const TextLayout cramped = LayOut("Einstellungen", {width / 10, 25}, style);
    EXPECT_EQ(cramped.fontSize, 20);
    EXPECT_TRUE(cramped.overflows);
}

TEST_F(TextTest, ALabelFollowsItsTextAndRectangleAndFindsItsLinks) {
    SceneObject& object = SceneObject::Create("Label", &MakeCanvas());
    Text& label = object.AddComponent<Text>();
    EXPECT_FALSE(label.Overflows());
    label.SetText("<link=terms>mmmm</link> and <link=\"privacy\">mmmm</link>");
    // The object still has its initial size, which is too small for this text.
    EXPECT_TRUE(label.Overflows());
    object.SetSize({900, 100});
    EXPECT_FALSE(label.Overflows());

    const Vec2 middle = object.ScreenCenter();
    EXPECT_EQ(label.LinkAt(middle - Vec2{100, 0}), "terms");
    EXPECT_EQ(label.LinkAt(middle + Vec2{100, 0}), "privacy");
    // The middle falls on the word between the links.
    EXPECT_EQ(label.LinkAt(middle), std::nullopt);
    // Still inside the rectangle, which reaches 50 up from its middle, but above the line of text.
    EXPECT_EQ(label.LinkAt(middle + Vec2{100, 45}), std::nullopt);
}

}  // namespace
}  // namespace brightmere::testing
