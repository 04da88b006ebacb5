/*
 * Checks three packing stages by their exact results: the refusal of an address used twice, the
 * layouts as compact JSON, and the tables as bytes. The layout and table tests write their sources
 * into a scratch folder and run one build stage on it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/pack/scratch_game_res.h"
#include "tools/pack/package/package_writer.h"
#include "tools/pack/stages.h"

namespace brightmere::testing {
namespace {

using namespace ::testing;
using namespace pack;
using namespace std::string_literals;

TEST(Package, RefusesTwoAssetsOfOneAddress) {
    const AssetGroup sprites{"sprites", {{"hand"}, {"star"}}};
    const AssetGroup layouts{"layouts", {{"hand"}}};
    const std::vector groups = {&sprites, &layouts};
    EXPECT_THAT([&] { RefuseDuplicateAddresses(groups); },
                ThrowsMessage<PackError>(HasSubstr("\"hand\": one in sprites, one in layouts")));
}

TEST(Layouts, KeepTheirOrderAndMayUseOnlyKnownTerms) {
    const ScratchGameRes res;
    const std::string texts = R"({"languages": [{"terms": {"k_play": "Play"}}]})";
    // The asset takes the file's name without its folder, the spaces go, and "z" stays ahead of
    // "a".
    res.Write("Deep/Good.json", R"({"z": {"term": "k_play"}, "a": 1})");
    EXPECT_THAT(BuildLayouts(res.Path(), texts),
                ElementsAre(FieldsAre("Good", R"({"z":{"term":"k_play"},"a":1})")));

    // An unknown term deep inside the tree, then text that is not JSON. Each is written over the
    // one before.
    for (const char* bad : {R"({"children": [{"components": {"Text": {"term": "k_typo"}}}]})", "{"}) {
        res.Write("Bad.json", bad);
        EXPECT_THAT([&] { BuildLayouts(res.Path(), texts); },
                    ThrowsMessage<PackError>(HasSubstr("Bad.json")));
    }
}

TEST(Tables, UseTheShortestFormOfEachNumber) {
    const ScratchGameRes res;
    res.Write("Tables/common_tbitem.json", R"([{"id": 127, "iconPath": "", "name": "é"}])");
    res.Write(
        "Tables/common_tbrewardtest.json",
        R"([{"id": 128, "rewards": [{"id": 16384, "count": 2097152}, {"id": 268435456, "count": -1}]}])");
    const std::vector<BuiltAsset> tables = BuildTables(res.Path());
    // The row count, then 127 in a single byte, an empty string as length 0, and "é" as length 2
    // with its UTF-8 bytes. The s suffix keeps the zero bytes, at which a plain literal would end.
    EXPECT_EQ(tables[0].bytes, "\x01\x7F\0\x02\xC3\xA9"s);
    // Each id or count is the first that needs one more byte: 128 takes two, 16384 three, 2097152
    // four and 268435456 five. The leading bits of the first byte tell the length. -1 takes all
    // five.
    EXPECT_EQ(tables[1].bytes, "\x01\x80\x80\x02\xC0\x40\0\xE0\x20\0\0\xF0\x10\0\0\0\xF0\xFF\xFF\xFF\xFF"s);
}

}  // namespace
}  // namespace brightmere::testing
