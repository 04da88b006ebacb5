/*
 * Keeps one type-erased entry per event name and checks its signature, so the header's templates
 * can cast it to their listener list. The adding hook creates or checks an entry, the removing
 * hook checks it, and `OnListenerRemoved` drops it once its list is empty.
 */
#include "framework/core/event_center.h"

#include <map>
#include <string>

#include <fmt/core.h>

#include "engine/base/log.h"

namespace brightmere {

namespace {

/// Each entry is a list of listeners, whose type is the event's signature.
std::map<std::string, std::any, std::less<>> m_EventTable;

}  // namespace

void EventCenter::RemoveAll() {
    m_EventTable.clear();
}

std::any* EventCenter::Find(std::string_view eventType) {
    const auto found = m_EventTable.find(eventType);
    return found == m_EventTable.end() ? nullptr : &found->second;
}

std::any* EventCenter::OnListenerAdding(std::string_view eventType, const std::type_info& signature) {
    std::any& entry = m_EventTable[std::string(eventType)];
    // An entry without a value accepts any signature; the list that the caller then puts in fixes
    // it.
    if (!entry.has_value() || entry.type() == signature) return &entry;
    Console::LogError(fmt::format("{} 所要添加的类型不一致,无法进行添加!", eventType));
    return nullptr;
}

std::any* EventCenter::OnListenerRemoving(std::string_view eventType, const std::type_info& signature) {
    std::any* entry = Find(eventType);
    if (!entry || entry->type() == signature) return entry;
    if (entry->has_value()) {
        Console::LogError(fmt::format("{} 移除的两个事件类型不一致,无法移除", eventType));
    } else {
        // An entry is still empty when only empty delegates were added under its name.
        Console::LogWarning(fmt::format("移除的事件类型为空 {}", eventType));
    }
    return nullptr;
}

void EventCenter::OnListenerRemoved(std::string_view eventType) {
    m_EventTable.erase(std::string(eventType));
}

}  // namespace brightmere
