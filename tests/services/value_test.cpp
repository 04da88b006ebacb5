/*
 * Pins down how values are written as JSON and how JSON and numbers are read from text, with the
 * inputs that have to be refused.
 */
#include <limits>

#include <gtest/gtest.h>

#include "services/value_text.h"

namespace brightmere::services {
namespace {

enum class Colour { Red = 7 };

std::string_view ToString(Colour /*colour*/) {
    return "Red";
}

TEST(Value, IsWrittenInOrderAndAlwaysAsValidJson) {
    // NaN has no form in JSON and becomes null, and the lone byte 0xff is not UTF-8, so U+FFFD
    // takes its place.
    const Dictionary values{{"z", 0.1f},
                            {"colour", Colour::Red},
                            {"none", nullptr},
                            {"nan", std::numeric_limits<double>::quiet_NaN()},
                            {"bytes", "\xff"}};
    EXPECT_EQ(ToJson(values), R"({"z":0.1,"colour":"Red","none":null,"nan":null,"bytes":"�"})");
    EXPECT_EQ(ToJson(values.Get("colour"), EnumForm::Number), "7");
}

TEST(Value, ReadsNumbersWideAndRefusesWhatIsNotJson) {
    // The last number is 2^64 - 1, too large for int64_t, so it is read as a double and rounds to
    // 2^64.
    EXPECT_EQ(ParseJsonList("[1,1.0,18446744073709551615]"), (ValueList{int64_t{1}, 1.0, 0x1p64}));
    // So many nested lists would use up the stack of a parser that recursed without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : {std::string(), std::string("{"), std::string("1e999"), deep})
        EXPECT_FALSE(ParseJson(text)) << text.substr(0, 10);
    EXPECT_FALSE(ParseJsonObject("[]"));
}

TEST(Value, ParsesOnlyWholeTextsAsNumbers) {
    EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
    // The last text is one more than a 32-bit int can hold.
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"})
        EXPECT_FALSE(ParseNumber<int>(text)) << text;
    for (const char* text : {"nan", "inf", "1,5"}) EXPECT_FALSE(ParseNumber<double>(text)) << text;
}

}  // namespace
}  // namespace brightmere::services
