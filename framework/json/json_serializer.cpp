/*
 * Parses JSON text and moves data between JSON and records. Both directions call BindMembers to
 * collect a record's entries, then write or read the members through those entries, handing them
 * this serialiser. The settings decide which members are left out and whether loops and unknown
 * members throw.
 */
#include "framework/json/json_serializer.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/scope_exit.h"

namespace brightmere {

namespace {

constexpr const char* TypeMember = "$type";
constexpr int MaxDepth = 64;

}  // namespace

JsonSerializer::Json JsonSerializer::Parse(std::string_view text) {
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > MaxDepth) throw std::invalid_argument("the JSON text is nested too deeply");
        return true;
    });
}

JsonSerializer::Json JsonSerializer::WriteRecord(const JsonRecord& record, const std::type_info& declared) {
    // The list holds just the records on the path down to this one, so a record shared by two
    // siblings is written twice, while a loop back to an ancestor is caught.
    if (std::ranges::find(beingWritten_, &record) != beingWritten_.end()) {
        // A discarded value, unlike null, makes the loop below drop the member whatever
        // writeNullValues says.
        if (settings_.ignoreReferenceLoops) return Json::value_t::discarded;
        throw std::invalid_argument(fmt::format("a {} refers to itself", TypeName(typeid(record))));
    }
    beingWritten_.push_back(&record);
    // Pops on a throw too, so a failed write leaves no stale entry that would later look like a
    // loop.
    const ScopeExit leave([this] { beingWritten_.pop_back(); });

    Json json = Json::object();
    if (settings_.typeNames && typeid(record) != declared)
        json[TypeMember] = ElementDataBinder::BindToName(typeid(record));
    JsonMembers members;
    // One binding serves both directions; writing changes nothing.
    const_cast<JsonRecord&>(record).BindMembers(members);
    for (const JsonMembers::Entry& member : members.entries_) {
        if (member.isDefault && !settings_.writeDefaultValues) continue;
        Json value = member.write(*this);
        if (value.is_discarded() || (value.is_null() && !settings_.writeNullValues)) continue;
        json[std::string(member.name)] = std::move(value);
    }
    return json;
}

void JsonSerializer::ReadRecord(const Json& json, JsonRecord& record) {
    JsonMembers members;
    record.BindMembers(members);
    // Walks the JSON rather than the entries, so a member that the text lacks keeps the value the
    // record already has. JSON that is not an object throws here.
    for (const auto& [name, value] : json.get_ref<const Json::object_t&>()) {
        const auto member = std::ranges::find(members.entries_, name, &JsonMembers::Entry::name);
        if (member != members.entries_.end()) {
            member->read(*this, value);
        } else if (!settings_.ignoreUnknownMembers && name != TypeMember) {
            throw std::invalid_argument(fmt::format("a {} has no member {}", TypeName(typeid(record)), name));
        }
    }
}

const RecordType* JsonSerializer::NamedType(const Json& json) const {
    if (!settings_.typeNames || !json.contains(TypeMember)) return nullptr;
    const auto name = json.at(TypeMember).get<std::string>();
    const RecordType* type = ElementDataBinder::BindToType(name);
    // Null is kept for names that are switched off or absent; an unknown name throws, so the two
    // cases stay distinct.
    if (!type) throw std::invalid_argument(fmt::format("{} is not a registered type", name));
    return type;
}

}  // namespace brightmere
