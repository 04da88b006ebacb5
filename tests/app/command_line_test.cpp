/*
 * Checks that a command line gives its options back as fields, and that a wrong one is refused
 * with a `UsageError`.
 */
#include "app/command_line.h"

#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

using Arguments = std::vector<std::string_view>;

TEST(CommandLineTest, ReadsItsOptionsAndRefusesAnythingElse) {
    const auto line = CommandLine::Parse(Arguments{"--screen", "720x1600", "--data-dir", "saves"});
    EXPECT_THAT(line, FieldsAre(false, false, Optional(Eq("saves")), Optional(FieldsAre(720, 1600))));

    // Options without a value or with an empty one, an unknown option, and sizes that are not
    // exactly two nonzero numbers.
    const std::vector<Arguments> wrong{
        {"--data-dir"},         {"--data-dir", ""},   {"--fullscreen"},          {"--screen", "720"},
        {"--screen", "0x1600"}, {"--screen", "720x"}, {"--screen", "720x1600x2"}};
    for (const Arguments& arguments : wrong) {
        EXPECT_THROW(CommandLine::Parse(arguments), UsageError) << arguments.back();
    }
}

}  // namespace
}  // namespace brightmere::testing
