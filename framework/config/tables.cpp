/*
 * Fills both tables first and resolves references last, because every record is handed the whole
 * set and may look into either table.
 */
#include "framework/config/tables.h"

namespace brightmere::cfg {
namespace {

constexpr const char* ItemFile = "common_tbitem";
constexpr const char* RewardTestFile = "common_tbrewardtest";

}  // namespace

Tables::Tables(const Loader& loader) : items_(*loader(ItemFile)), rewardTests_(*loader(RewardTestFile)) {
    ResolveRef();
}

Task<> Tables::LoadAsync(AsyncLoader loader) {
    const ByteBufRef items = co_await loader(ItemFile);
    items_ = Common::TbItem(*items);
    const ByteBufRef rewardTests = co_await loader(RewardTestFile);
    rewardTests_ = Common::TbRewardTest(*rewardTests);
    // Needed after every load: the assignments above replace the records, and with them whatever
    // was resolved before.
    ResolveRef();
}

void Tables::ResolveRef() {
    items_.ResolveRef(*this);
    rewardTests_.ResolveRef(*this);
}

}  // namespace brightmere::cfg
