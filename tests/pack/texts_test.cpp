/*
 * Checks how the language tables are joined into one file and which faults stop the build. The
 * fixture starts with the same valid one-term table for each language, so a test rewrites a single
 * table and whatever follows comes from that change. The last test reads the shipped tables
 * directly.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "tests/pack/scratch_game_res.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The built languages come in this order too, with English, the table the others are compared
// with, at index 0.
constexpr const char* Codes[] = {"en", "ja", "ko", "de", "fr", "es", "it", "pt"};
// These files have to be installed on the machine that runs the tests; a character that neither
// can draw is refused.
const std::vector<std::filesystem::path> Fonts{"/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
                                               "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf"};

class Texts : public ::testing::Test {
protected:
    Texts() {
        for (const char* code : Codes) WriteTable(code, R"({"k_a": "{0} <link=terms>x</link>"})");
    }

    void WriteTable(const char* code, const char* table) {
        res_.Write(fmt::format("Texts/{}.json", code), table);
    }
    json Build() const { return json::parse(BuildTexts(res_.Path(), Fonts)); }

private:
    testing::ScratchGameRes res_;
};

TEST_F(Texts, JoinsTheTablesAndAllowsAnotherWordOrderAndFont) {
    // The placeholder and the link have changed places, which is allowed: they must match the
    // English ones, but not in order. In the raw string \n is JSON's escape, and it comes out as a
    // real line break.
    WriteTable("ja", R"({"k_a": "<link=terms>宝石</link>\n{0}"})");
    const json languages = Build().at("languages");
    ASSERT_EQ(languages.size(), std::size(Codes));
    EXPECT_EQ(languages[0].at("name"), "English");
    EXPECT_EQ(languages[1].at("code"), "ja");
    EXPECT_EQ(languages[1].at("terms").at("k_a"), "<link=terms>宝石</link>\n{0}");
}

TEST_F(Texts, RefusesAFaultyTableByFileAndTerm) {
    // The target of a link counts as a placeholder, so "privacy" for "terms" is refused like {1}
    // for {0}. A closing tag ahead of its opening one has the right parts in the wrong order and
    // is malformed. For a value that is no string, the file alone has to be named.
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "de.json: k_a: is missing"},
        {R"({"k_a": "{0} <link=terms>x</link>", "k_b": "y"})", "de.json: k_b: is not in the English"},
        {R"({"k_a": ""})", "de.json: k_a: is empty"},
        {R"({"k_a": "{1} <link=terms>x</link>"})", "de.json: k_a: has other placeholders"},
        {R"({"k_a": "{0} <link=privacy>x</link>"})", "de.json: k_a: has other placeholders"},
        {R"({"k_a": "{0} </link>x<link=terms>"})", "de.json: k_a: has a malformed"},
        {R"({"k_a": "{0} <link=terms><b>x</link>"})", "de.json: k_a: has a malformed"},
        {R"({"k_a": "{0} <link=terms>💎</link>"})", "de.json: k_a: no font can draw U+1F48E"},
        {R"({"k_a": 3})", "de.json: "},
    };
    for (const auto& [table, message] : cases) {
        WriteTable("de", table);
        EXPECT_THAT([&] { Build(); }, ThrowsMessage<PackError>(HasSubstr(message))) << table;
    }
}

TEST(ShippedTexts, EveryTierHasAnEvaluationLineOfItsOwn) {
    for (const char* code : Codes) {
        const json table =
            json::parse(ReadFile(fmt::format(BRIGHTMERE_SOURCE_DIR "/GameRes/Texts/{}.json", code)));
        std::set<std::string> lines;
        for (int tier = 0; tier < 25; ++tier) {
            // Tier 13 reads k_eval_t2_m3. A missing line makes at() throw, and a repeated one
            // leaves the set short of 25.
            lines.insert(table.at(fmt::format("k_eval_t{}_m{}", tier / 5, tier % 5)).get<std::string>());
        }
        EXPECT_EQ(lines.size(), 25u) << code;
    }
}

}  // namespace
}  // namespace brightmere::pack
