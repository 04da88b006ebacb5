/*
 * Tests the binary configuration from the bytes upwards: the number and text formats of ByteBuf,
 * the tables read with it, and Cfg, which loads the tables that the packer wrote. The lower layers
 * get hand-written bytes and need no engine, while the last test opens the real package first. A
 * table is a count followed by its records, field after field with no separators, so one misread
 * length would shift all that follows.
 */
#include "engine/assets/asset_system.h"
#include "framework/assets/resource_manager.h"
#include "framework/config/cfg.h"
#include "tests/support/await.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ByteBuf, ReadsCompactIntegersOfEveryLength) {
    // The leading one bits of the first byte tell how many bytes follow, and its other bits are
    // the top of the value: 0x81 0x2C is 1 * 256 + 44 = 300. From 0xF0 on, four whole bytes follow
    // and the low bits of the first are ignored, as 0xF7 shows.
    const std::pair<Bytes, int> cases[] = {
        {{0x7F}, 0x7F},
        {{0x80, 0x80}, 0x80},
        {{0x81, 0x2C}, 300},
        {{0xDF, 0x02, 0x03}, 0x1F0203},
        {{0xEF, 0x02, 0x03, 0x04}, 0x0F020304},
        {{0xF7, 0x01, 0x02, 0x03, 0x04}, 0x01020304},
        {{0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, -1},
    };
    for (const auto& [bytes, value] : cases) {
        cfg::ByteBuf buffer("t", bytes);
        EXPECT_EQ(buffer.ReadInt(), value);
        EXPECT_EQ(buffer.Remaining(), 0U);
    }
}

TEST(ByteBuf, ReadsTextsByBytesAndFloatsLittleEndian) {
    // A length of 2 and the two bytes of "é", then a length of 0, then a length of -1, which also
    // reads as an empty text. The last eight bytes are the floats 1.5 and -2.
    cfg::ByteBuf buffer("t",
                        {2, 0xC3, 0xA9, 0, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0xC0});
    EXPECT_EQ(buffer.ReadString(), "é");
    EXPECT_EQ(buffer.ReadString(), "");
    EXPECT_EQ(buffer.ReadString(), "");
    EXPECT_EQ(cfg::vector2::Deserializevector2(buffer).ToString(), "{ x:1.5,y:-2,}");
}

TEST(ConfigTable, FindsRecordsAndIgnoresTrailingBytes) {
    // Two records: id 9 with no rewards, then id 4 with the rewards (1, 5) and (2, 6). The 0xFF is
    // left over. DataList keeps this order, whereas table[4] looks up the id and not the position.
    cfg::ByteBuf buffer("t", {2, 9, 0, 4, 2, 1, 5, 2, 6, 0xFF});
    const cfg::Common::TbRewardTest table(buffer);
    EXPECT_EQ(table.DataList()[0].ToString(), "{ Id:9,Rewards:[],}");
    EXPECT_EQ(table[4].ToString(), "{ Id:4,Rewards:[{ Id:1,Count:5,},{ Id:2,Count:6,}],}");
    EXPECT_EQ(table.GetOrDefault(1), nullptr);
    EXPECT_THROW(table.Get(1), std::out_of_range);
}

TEST(ConfigTable, ADamagedFileIsAnErrorThatNamesIt) {
    // An item is an id and two texts. So {1, 1, 0} ends before the second text, and the last case
    // holds two whole items that are both numbered 1.
    const std::pair<Bytes, std::string> cases[] = {
        {{}, "cut short"},
        {{1, 1, 0}, "cut short"},
        {{0xF0, 0x7F, 0xFF, 0xFF, 0xFF, 1}, "claims 2147483647 records"},
        {{0xF0, 0xFF, 0xFF, 0xFF, 0xFF}, "claims -1 records"},
        {{1, 1, 0xF0, 0x7F, 0xFF, 0xFF, 0xFF}, "claims a text"},
        {{2, 1, 0, 0, 1, 0, 0}, "two records with the id 1"},
    };
    for (const auto& [bytes, fault] : cases) {
        cfg::ByteBuf buffer("items", bytes);
        EXPECT_THAT([&] { cfg::Common::TbItem{buffer}; },
                    ThrowsMessage<AssetError>(AllOf(StartsWith("items: "), HasSubstr(fault))));
    }
}

using CfgTest = EngineTest;

TEST_F(CfgTest, LoadsTheTablesThatThePackerWrote) {
    EXPECT_EQ(Cfg::Tables(), nullptr);
    EXPECT_THROW(Await(*this, Cfg::Load()), AssetError);
    // After the failed load there is a tables object where there was null before.
    EXPECT_NE(Cfg::Tables(), nullptr);
    EXPECT_EQ(CountLogged("Config not loaded."), 2);

    AssetSystem::Initialize();
    Await(*this, ResourceManager::Instance().InitPackageAsync());
    Await(*this, Cfg::Load());
    EXPECT_EQ(Cfg::Tables()->TbItem().Get(2).ToString(), "{ Id:2,IconPath:prop2,Name:Broom,}");
    EXPECT_THAT(Cfg::Tables()->TbRewardTest().Get(1002).Rewards, SizeIs(3));
    EXPECT_EQ(Await(*this, Cfg::LoadByteBuf("common_tbitem")),
              Await(*this, Cfg::LoadByteBuf("common_tbitem")));
    // Still the two entries from before: a successful load and the reads after it add none.
    EXPECT_EQ(CountLogged("Config not loaded."), 2);
}

}  // namespace
}  // namespace brightmere::testing
