/*
 * Builds table records by reading their fields one after another from a ByteBuf and formats them
 * as text. Nothing in the bytes marks where a field begins, so the order of the reads is the file
 * format.
 */
#include "framework/config/records.h"

#include <fmt/format.h>

namespace brightmere::cfg {

Reward Reward::DeserializeReward(ByteBuf& buffer) {
    Reward reward;
    reward.Id = buffer.ReadInt();
    reward.Count = buffer.ReadInt();
    return reward;
}

std::string Reward::ToString() const {
    return fmt::format("{{ Id:{},Count:{},}}", Id, Count);
}

namespace Common {

Item Item::DeserializeItem(ByteBuf& buffer) {
    Item item;
    item.Id = buffer.ReadInt();
    item.IconPath = buffer.ReadString();
    item.Name = buffer.ReadString();
    return item;
}

std::string Item::ToString() const {
    return fmt::format("{{ Id:{},IconPath:{},Name:{},}}", Id, IconPath, Name);
}

RewardTest RewardTest::DeserializeRewardTest(ByteBuf& buffer) {
    RewardTest record;
    record.Id = buffer.ReadInt();
    // The bytes 7, 2, 1, 5, 2, 3 give Id 7 and two rewards: Id 1 with Count 5, and Id 2 with Count
    // 3.
    record.Rewards.resize(buffer.ReadCount());
    for (Reward& reward : record.Rewards) reward = Reward::DeserializeReward(buffer);
    return record;
}

std::string RewardTest::ToString() const {
    std::vector<std::string> rewards;
    rewards.reserve(Rewards.size());
    for (const Reward& reward : Rewards) rewards.push_back(reward.ToString());
    return fmt::format("{{ Id:{},Rewards:[{}],}}", Id, fmt::join(rewards, ","));
}

void RewardTest::ResolveRef(const Tables& tables) {
    for (Reward& reward : Rewards) reward.ResolveRef(tables);
}

}  // namespace Common

vector2 vector2::Deserializevector2(ByteBuf& buffer) {
    // Braces make the reads run from left to right. As ordinary function arguments they could run
    // in any order and swap the coordinates.
    return {buffer.ReadFloat(), buffer.ReadFloat()};
}

std::string vector2::ToString() const {
    return fmt::format("{{ x:{},y:{},}}", X, Y);
}

vector3 vector3::Deserializevector3(ByteBuf& buffer) {
    return {buffer.ReadFloat(), buffer.ReadFloat(), buffer.ReadFloat()};
}

std::string vector3::ToString() const {
    return fmt::format("{{ x:{},y:{},z:{},}}", X, Y, Z);
}

vector4 vector4::Deserializevector4(ByteBuf& buffer) {
    // Takes sixteen bytes, four for each float, with the same reliance on braces for the order.
    return {buffer.ReadFloat(), buffer.ReadFloat(), buffer.ReadFloat(), buffer.ReadFloat()};
}

std::string vector4::ToString() const {
    return fmt::format("{{ x:{},y:{},z:{},w:{},}}", X, Y, Z, W);
}

}  // namespace brightmere::cfg
