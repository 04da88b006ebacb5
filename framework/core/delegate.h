// A callback that can be compared: two are equal when they call the same function on the same object.
//
//     EventCenter::AddListener(EventType::LevelSuccess, Delegate(*this, &SuccessPanel::ShowContent));
#pragma once

#include <array>
#include <compare>
#include <cstring>
#include <functional>
#include <optional>
#include <type_traits>

#include "engine/base/object.h"

namespace brightmere {

/// Once its object has ended, calling it does nothing.
template <class... Args>
class Delegate {
public:
    Delegate() = default;

    template <class... Params>
    Delegate(void (*function)(Params...)) : call_(function), function_(BytesOf(function)) {}

    template <std::derived_from<Object> Target, class Class, class... Params>
    Delegate(Target& target, void (Class::*method)(Params...))
        : call_(std::bind_front(method, &target)), target_(target.Id()), function_(BytesOf(method)) {}

    /// False for an empty one.
    explicit operator bool() const { return static_cast<bool>(call_); }
    bool IsLive() const { return call_ && (!target_ || Object::Find(*target_)); }

    void operator()(const Args&... args) const {
        if (IsLive()) call_(args...);
    }

    bool operator==(const Delegate& other) const { return Identity() == other.Identity(); }
    auto operator<=>(const Delegate& other) const { return Identity() <=> other.Identity(); }

private:
    /// Pointers to members have neither an order nor a common type; their bytes have both.
    using FunctionBytes = std::array<unsigned char, sizeof(void (Object::*)())>;

    template <class Pointer>
    static FunctionBytes BytesOf(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof(FunctionBytes));
        FunctionBytes bytes{};
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
        return bytes;
    }

    auto Identity() const { return std::pair(target_.value_or(ObjectId{}).Key(), function_); }

    std::function<void(const Args&...)> call_;
    std::optional<ObjectId> target_;
    FunctionBytes function_{};
};

template <class... Params>
Delegate(void (*)(Params...)) -> Delegate<std::decay_t<Params>...>;

template <class Target, class Class, class... Params>
Delegate(Target&, void (Class::*)(Params...)) -> Delegate<std::decay_t<Params>...>;

}  // namespace brightmere
