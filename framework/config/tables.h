// The set of configuration tables. Their readable sources are in GameRes/Tables/.
#pragma once

#include <functional>
#include <string>

#include "engine/tasks/task.h"
#include "framework/config/records.h"
#include "framework/config/table.h"

namespace brightmere::cfg {

namespace Common {
using TbItem = Table<Item, Item::DeserializeItem>;
using TbRewardTest = Table<RewardTest, RewardTest::DeserializeRewardTest>;
}  // namespace Common

// Owns both tables. The loading constructor and `LoadAsync` both end in `ResolveRef`.
class Tables {
public:
    using Loader = std::function<ByteBufRef(std::string fileName)>;
    using AsyncLoader = std::function<Task<ByteBufRef>(std::string fileName)>;

    /// Empty until `LoadAsync`.
    Tables() = default;
    // The loader must give a buffer for each name, since its result is dereferenced unchecked.
    explicit Tables(const Loader& loader);

    // Takes the loader by value, so the coroutine keeps its own copy while suspended.
    Task<> LoadAsync(AsyncLoader loader);
    void ResolveRef();

    const Common::TbItem& TbItem() const { return items_; }
    const Common::TbRewardTest& TbRewardTest() const { return rewardTests_; }

private:
    // Declared first, so the loading constructor also reads it first.
    Common::TbItem items_;
    Common::TbRewardTest rewardTests_;
};

}  // namespace brightmere::cfg
