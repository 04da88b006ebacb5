// An event with any number of subscribers, each of which leaves when its owner ends.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/object.h"

namespace brightmere {

/// Names one subscription to one signal.
enum class SubscriptionId : uint32_t { None };

/// A callback may subscribe, unsubscribe and raise freely: a raise calls those who were subscribed when
/// it began, in the order they came, apart from any whose owner has ended since.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    SubscriptionId Subscribe(const Object& owner, Callback callback) {
        return Add(owner.Id(), std::move(callback));
    }
    /// For static subscribers, which live as long as the run.
    SubscriptionId Subscribe(Callback callback) { return Add(std::nullopt, std::move(callback)); }

    void Unsubscribe(SubscriptionId id) {
        std::erase_if(slots_, [&](const auto& slot) { return slot->id == id; });
    }
    void Unsubscribe(const Object& owner) {
        std::erase_if(slots_, [&](const auto& slot) { return slot->owner == owner.Id(); });
    }
    void Clear() { slots_.clear(); }

    size_t Count() const {
        return static_cast<size_t>(
            std::ranges::count_if(slots_, [](const auto& slot) { return slot->IsLive(); }));
    }

    void Raise(Args... args) const {
        const auto subscribed = slots_;
        for (const auto& slot : subscribed) {
            if (slot->IsLive()) slot->callback(args...);
        }
    }

private:
    struct Slot {
        SubscriptionId id;
        std::optional<ObjectId> owner;
        Callback callback;

        bool IsLive() const { return !owner || Object::Find(*owner); }
    };

    SubscriptionId Add(std::optional<ObjectId> owner, Callback callback) {
        assert(callback);
        std::erase_if(slots_, [](const auto& slot) { return !slot->IsLive(); });
        const auto id = static_cast<SubscriptionId>(++lastId_);
        slots_.push_back(std::make_shared<const Slot>(Slot{id, owner, std::move(callback)}));
        return id;
    }

    std::vector<std::shared_ptr<const Slot>> slots_;
    uint32_t lastId_ = 0;
};

}  // namespace brightmere
