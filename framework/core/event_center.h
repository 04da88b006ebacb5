// Events by name, for parts of the game that do not know each other.
#pragma once

#include <algorithm>
#include <any>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "framework/core/delegate.h"

namespace brightmere {

namespace EventType {
/// The board has finished celebrating a win.
constexpr std::string_view LevelSuccess = "LevelSuccess";
}  // namespace EventType

/// All listeners of a name take the same arguments; one that takes others is refused with an error line.
class EventCenter {
public:
    /// Adding one twice has it called twice.
    template <class... Args>
    static void AddListener(std::string_view eventType, Delegate<Args...> act) {
        std::any* entry = OnListenerAdding(eventType, typeid(Listeners<Args...>));
        if (!entry || !act) return;
        if (!entry->has_value()) entry->emplace<Listeners<Args...>>();
        auto& listeners = std::any_cast<Listeners<Args...>&>(*entry);
        std::erase_if(listeners, [](const auto& listener) { return !listener.IsLive(); });
        listeners.push_back(std::move(act));
    }

    /// Takes out the equal listener that was added last.
    template <class... Args>
    static void RemoveListener(std::string_view eventType, const Delegate<Args...>& act) {
        std::any* entry = OnListenerRemoving(eventType, typeid(Listeners<Args...>));
        if (!entry) return;
        auto& listeners = std::any_cast<Listeners<Args...>&>(*entry);
        const auto last = std::find(listeners.rbegin(), listeners.rend(), act);
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
        if (listeners.empty()) OnListenerRemoved(eventType);
    }

    /// Calls those who listen as it begins, in order, if they take exactly these argument types.
    template <class... Args>
    static void Broadcast(std::string_view eventType, const Args&... args) {
        const auto* listeners = std::any_cast<Listeners<Args...>>(Find(eventType));
        if (!listeners) return;
        for (const auto& listener : Listeners<Args...>(*listeners)) listener(args...);
    }

    static void RemoveAll();

private:
    template <class... Args>
    using Listeners = std::vector<Delegate<Args...>>;

    static std::any* Find(std::string_view eventType);
    /// These two give the name's entry, or null when the change is refused.
    static std::any* OnListenerAdding(std::string_view eventType, const std::type_info& signature);
    static std::any* OnListenerRemoving(std::string_view eventType, const std::type_info& signature);
    static void OnListenerRemoved(std::string_view eventType);
};

}  // namespace brightmere
