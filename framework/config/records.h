// The records of the configuration tables. Their fields are in the order of the files.
#pragma once

#include <string>
#include <vector>

#include "framework/config/byte_buf.h"

namespace brightmere::cfg {

class Tables;

class BeanBase {
public:
    virtual ~BeanBase() = default;

    virtual int GetTypeId() const = 0;
    virtual std::string ToString() const = 0;
    /// Where a record would look up what it refers to in other tables; none does yet.
    virtual void ResolveRef(const Tables& /*tables*/) {}
};

struct Reward final : BeanBase {
    static constexpr int TypeId = -1850459313;

    static Reward DeserializeReward(ByteBuf& buffer);
    int GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

    int Id = 0;
    int Count = 0;
};

namespace Common {

struct Item final : BeanBase {
    static constexpr int TypeId = -303423178;

    static Item DeserializeItem(ByteBuf& buffer);
    int GetTypeId() const override { return TypeId; }
    std::string ToString() const override;

    int Id = 0;
    std::string IconPath;
    std::string Name;
};

struct RewardTest final : BeanBase {
    static constexpr int TypeId = -1368647612;

    static RewardTest DeserializeRewardTest(ByteBuf& buffer);
    int GetTypeId() const override { return TypeId; }
    std::string ToString() const override;
    void ResolveRef(const Tables& tables) override;

    int Id = 0;
    std::vector<Reward> Rewards;
};

}  // namespace Common

struct vector2 {
    static vector2 Deserializevector2(ByteBuf& buffer);
    std::string ToString() const;

    float X = 0, Y = 0;
};

struct vector3 {
    static vector3 Deserializevector3(ByteBuf& buffer);
    std::string ToString() const;

    float X = 0, Y = 0, Z = 0;
};

struct vector4 {
    static vector4 Deserializevector4(ByteBuf& buffer);
    std::string ToString() const;

    float X = 0, Y = 0, Z = 0, W = 0;
};

}  // namespace brightmere::cfg
