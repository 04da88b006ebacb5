/*
 * Checks how text becomes numbers, vectors, maps and short names, and how several of these become
 * text again. The number and split calls report success by their return value and hand over the
 * result through an argument, so the tests look at both, also after a failure. The split tests use
 * one output for several calls in a row, which shows what is left of an earlier result.
 */
#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/data/item_type.h"
#include "framework/text/split_util.h"

namespace brightmere::testing {
namespace {

using namespace ::testing;
using enum SplitChar;

TEST(Invariant, ReadsWholeNumbersInEveryStyleAndNothingElse) {
    const std::pair<std::string, std::optional<int>> cases[] = {
        {" 1,000 ", 1000}, {"(5)", -5},   {"5-", -5},         {"¤+7", 7},
        {"2.00", 2},       {"1e3", 1000}, {"2.5", {}},        {"12a", {}},
        {"", {}},          {"--1", {}},   {"2147483648", {}}, {"-2147483648", INT_MIN},
        {"0x10", {}},      {"NaN", {}},   {"1e99999", {}},
    };
    for (const auto& [text, expected] : cases) {
        // 99 is no expected result, so a failed parse that left its output alone would show: "12a"
        // must give false and set the value to 0.
        int value = 99;
        EXPECT_EQ(Invariant::IntParse(text, value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(0)) << text;
    }
    EXPECT_FALSE(Invariant::BoolParse("true"));
    EXPECT_EQ(Invariant::EnumParse<ItemType>("Magnet"), ItemType::Magnet);
    EXPECT_EQ(Invariant::EnumParse<ItemType>("1"), ItemType::Broom);
    EXPECT_EQ(Invariant::EnumParse<ItemType>("magnet"), ItemType{});
}

TEST(Invariant, WritesRealsPlainlyAndReadsThemBack) {
    const std::pair<double, std::string> cases[] = {
        {0.1, "0.1"},       {-2, "-2"},      {100000, "100000"},
        {0.0001, "0.0001"}, {1e21, "1E+21"}, {-HUGE_VAL, "-Infinity"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Invariant::DoubleToString(value), text);
        EXPECT_EQ(Invariant::DoubleParse(text), value);
    }
    EXPECT_EQ(Invariant::FloatToString(0.1f), "0.1");
    EXPECT_EQ(Invariant::DecimalToString(Invariant::DecimalParse("1,234,567,890,123.45")),
              "1234567890123.45");
}

TEST(SplitUtil, VectorsAndTheirListsAreAllOrNothing) {
    Vec2Int pair;
    // The empty piece between the commas is dropped, so two numbers remain.
    EXPECT_TRUE(SplitUtil::Split("1,,-2", pair, Level2));
    EXPECT_EQ(pair, (Vec2Int{1, -2}));
    EXPECT_FALSE(SplitUtil::Split("1,2,3", pair, Level2));
    EXPECT_EQ(pair, Vec2Int{});

    std::vector<Vec3> list;
    // The inner separator comes first: Level1 is '_' between numbers, Level3 is ';' between
    // vectors. Doubled and trailing ones add no vector.
    EXPECT_TRUE(SplitUtil::Split("1_2_3;;0.5_0_-1;", list, Level1, Level3));
    EXPECT_EQ(SplitUtil::Join(list, Level2, Level4), "1,2,3|0.5,0,-1");
    EXPECT_FALSE(SplitUtil::Split("1_2_3;4_x_6", list, Level1, Level3));
    EXPECT_THAT(list, IsEmpty());
}

TEST(SplitUtil, AMapKeepsThePairsBeforeABadOne) {
    std::map<std::string, int> map;
    const auto split = [&](std::string_view text) {
        const auto number = [](std::string_view digits) { return Invariant::IntParse(digits); };
        return SplitUtil::Split(text, std::identity{}, number, map, Level1, Level2);
    };
    EXPECT_TRUE(split("a_1,b_2"));
    EXPECT_EQ(SplitUtil::Join(map, {}, {}, Level5, Level8), "a#1@b#2");
    // The earlier a and b are cleared, c is stored, and d, which has no value, ends the reading
    // before e.
    EXPECT_FALSE(split("c_3,d,e_5"));
    EXPECT_THAT(map, ElementsAre(Pair("c", 3)));
    EXPECT_THROW(split("a_1,a_2"), std::invalid_argument);
}

TEST(SplitUtil, AShortNameIsTheLastPieceWithoutItsType) {
    // The empty piece after the last slash is skipped, and both copies of the type are cut off.
    EXPECT_EQ(SplitUtil::GetShortName("a\\b|c.txt.txt/", ".txt"), "c");
    EXPECT_EQ(SplitUtil::GetShortName("a/c.txt", ".png"), "");
    EXPECT_EQ(SplitUtil::GetShortName("a/c.txt"), "c.txt");
    EXPECT_EQ(SplitUtil::GetShortName("//"), "");
}

}  // namespace
}  // namespace brightmere::testing
