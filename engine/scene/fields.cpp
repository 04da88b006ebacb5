/*
 * Turns the JSON values of a layout into typed members, and copies such members from one component
 * to its clone. A `FieldValue` hands its object, its asset source and a growing path on to the
 * values inside it, so that any failure can say where it happened. It only points at the JSON,
 * which must outlive it. `Fields` finds a bound member by name and lets the matching `ReadField`
 * overload check and store the value.
 */
#include "engine/scene/fields.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brightmere {
namespace {

/// The shallowest match wins.
SceneObject* FindBelow(SceneObject& top, std::string_view path) {
    // Breadth first. The queue grows while it is walked, hence the index: `push_back` may
    // invalidate iterators.
    std::vector<SceneObject*> queue{&top};
    for (size_t i = 0; i < queue.size(); ++i) {
        if (SceneObject* found = queue[i]->Find(path)) return found;
        for (SceneObject& child : queue[i]->Children()) queue.push_back(&child);
    }
    return nullptr;
}

}  // namespace

void FieldValue::Fail(std::string_view fault) const {
    // The path leads the message, as in "layout Shop.components.Toast.staySeconds must be a
    // number".
    throw LayoutError(fmt::format("{} {}", where_, fault));
}

bool FieldValue::IsNumber() const {
    return json_->is_number();
}

bool FieldValue::IsText() const {
    return json_->is_string();
}

std::vector<FieldValue> FieldValue::Items() const {
    if (!json_->is_array()) Fail("must be a list");
    std::vector<FieldValue> items;
    for (const auto& item : *json_) {
        // The size before the insertion is the item's index, so the first one reads "[0]".
        items.emplace_back(item, fmt::format("{}[{}]", where_, items.size()), *object_, *assets_);
    }
    return items;
}

std::vector<std::pair<std::string, FieldValue>> FieldValue::Members() const {
    if (!json_->is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, FieldValue>> members;
    for (const auto& [name, value] : json_->items()) {
        members.emplace_back(name, FieldValue(value, fmt::format("{}.{}", where_, name), *object_, *assets_));
    }
    return members;
}

std::optional<FieldValue> FieldValue::Member(std::string_view name) const {
    if (!json_->is_object()) Fail("must be an object");
    const auto found = json_->find(name);
    if (found == json_->end()) return std::nullopt;
    return FieldValue(*found, fmt::format("{}.{}", where_, name), *object_, *assets_);
}

SceneObject& FieldValue::ReferencedObject() const {
    const auto path = As<std::string>();
    if (path == ".") return *object_;
    for (SceneObject* top = object_; top; top = top->Parent()) {
        if (SceneObject* found = FindBelow(*top, path)) return *found;
        // The topmost ancestor is nobody's child, so its own name is compared here, after
        // everything below it.
        if (!top->Parent() && top->Name() == path) return *top;
    }
    Fail(fmt::format("names no object: \"{}\"", path));
}

std::shared_ptr<Asset> FieldValue::ReferencedAsset() const {
    try {
        return assets_->Require(As<std::string>());
    } catch (const AssetError& error) {
        // Rethrown as a `LayoutError`, so that the message also names the field that asked for the
        // asset.
        Fail(fmt::format("cannot be loaded: {}", error.what()));
    }
}

void ReadField(const FieldValue& from, bool& value) {
    if (!from.Json().is_boolean()) from.Fail("must be true or false");
    value = from.Json().get<bool>();
}

void ReadField(const FieldValue& from, int& value) {
    // Compared as a double, because a conversion to int would silently mangle a larger number. 3.0
    // is refused for being written as a fraction and 2147483648 for its size; so is -2147483648,
    // whose magnitude is also one above the limit.
    const bool fits = from.Json().is_number_integer() &&
                      std::abs(from.Json().get<double>()) <= std::numeric_limits<int>::max();
    if (!fits) from.Fail("must be a whole number");
    value = from.Json().get<int>();
}

void ReadField(const FieldValue& from, float& value) {
    // A double such as 1e39 is a valid number in the file but beyond the range of a float.
    const bool fits =
        from.IsNumber() && std::abs(from.Json().get<double>()) <= std::numeric_limits<float>::max();
    if (!fits) from.Fail("must be a number");
    value = from.Json().get<float>();
}

void ReadField(const FieldValue& from, std::string& value) {
    if (!from.IsText()) from.Fail("must be a text");
    value = from.Json().get<std::string>();
}

void ReadField(const FieldValue& from, Vec2& value) {
    // 0.5 becomes (0.5, 0.5). A list is read in full before its length is checked, so a bad item
    // is reported first.
    const auto numbers = from.IsNumber() ? std::vector(2, from.As<float>()) : from.As<std::vector<float>>();
    if (numbers.size() != 2) from.Fail("must be a number or [x, y]");
    value = {numbers[0], numbers[1]};
}

void ReadField(const FieldValue& from, Color& value) {
    const auto color = Color::Parse(from.As<std::string>());
    if (!color) from.Fail("must be a colour such as \"#RRGGBB\"");
    value = *color;
}

void Fields::Read(std::string_view name, const FieldValue& value) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) value.Fail("is not a field of that component");
    entry->read(value, entry->member);
}

void Fields::CopyFrom(const Fields& original, const CloneMap& copies) const {
    // Entries are paired by position, not by name, so `BindFields` must bind the same fields in
    // the same order for both components. Each value is assigned first and its handles are
    // remapped afterwards; a handle to something outside the cloned tree keeps its target.
    assert(entries_.size() == original.entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i)
        entries_[i].copy(original.entries_[i].member, entries_[i].member, copies);
}

std::optional<std::string_view> Fields::NameOf(const Component& component) const {
    const auto entry =
        std::ranges::find_if(entries_, [&](const Entry& each) { return each.component == &component; });
    return entry == entries_.end() ? std::nullopt : std::optional(entry->name);
}

}  // namespace brightmere
