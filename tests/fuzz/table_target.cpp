// The configuration tables. Each input is read as both; in one that is accepted, every record is found by its
// id.
#include "framework/config/tables.h"
#include "tests/fuzz/studio.h"

namespace brightmere::testing {
namespace {

template <class Table>
void Check(const std::string& input) {
    cfg::ByteBuf buffer(InputName, {input.begin(), input.end()});
    const Table table(buffer);
    for (const auto& record : table.DataList()) {
        EXPECT_EQ(table.GetOrDefault(record.Id), &record) << record.ToString();
    }
}

class TableTarget final : public FuzzTarget {
public:
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds;
        for (const PackedAsset& asset : BuiltAssets(AssetKind::Text)) {
            if (asset.address.starts_with("common_tb")) seeds.push_back(asset.bytes);
        }
        return seeds;
    }

    void Run(const std::string& input) override {
        UnlessRefused([&] { Check<cfg::Common::TbItem>(input); });
        UnlessRefused([&] { Check<cfg::Common::TbRewardTest>(input); });
    }
};

const bool Registered = RegisterTarget<TableTarget>("table");

}  // namespace
}  // namespace brightmere::testing
