/*
 * Keeps named values in a plain vector, so they stay in the order of adding and a lookup walks the
 * entries from the front. `Set` and `AddIfAbsent` search for the key before they append, so
 * neither makes a second entry for it. A value's text comes from visiting its variant with
 * `TextOf`, which hands lists and dictionaries to `ToJson`.
 */
#include "services/value.h"

#include <algorithm>

#include <fmt/format.h>

#include "services/value_text.h"

namespace brightmere::services {

namespace {

struct TextOf {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(const Enumerator& enumerator) const { return enumerator.name; }
    std::string operator()(const ValueList& list) const { return ToJson(Value(list)); }
    std::string operator()(const Dictionary& dictionary) const { return ToJson(dictionary); }
    // Numbers land here, as the exact overloads above win for the other types. The text is the
    // shortest that reads back as the same number, so 0.1f gives 0.1.
    std::string operator()(auto number) const { return fmt::to_string(number); }
};

}  // namespace

Dictionary::Dictionary(std::initializer_list<DictionaryEntry> entries) {
    // Goes through `Set`, so a repeated key keeps its first place and takes its last value: a=1,
    // b=2, a=3 becomes a=3, b=2.
    for (const auto& [key, value] : entries) Set(key, value);
}

Dictionary::Dictionary() = default;
Dictionary::Dictionary(const Dictionary& other) = default;
Dictionary::Dictionary(Dictionary&& other) noexcept = default;
Dictionary& Dictionary::operator=(const Dictionary& other) = default;
Dictionary& Dictionary::operator=(Dictionary&& other) noexcept = default;
Dictionary::~Dictionary() = default;

const Value* Dictionary::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries_, key, &DictionaryEntry::key);
    return found == entries_.end() ? nullptr : &found->value;
}

const Value& Dictionary::Get(std::string_view key) const {
    // Static, so that the reference returned for a missing key does not dangle.
    static const Value Null;
    const Value* found = Find(key);
    return found ? *found : Null;
}

void Dictionary::Set(std::string_view key, Value value) {
    const auto found = std::ranges::find(entries_, key, &DictionaryEntry::key);
    if (found == entries_.end()) {
        // Appending may move the entries, which ends the pointers that `Find` and `begin` gave out
        // before.
        entries_.push_back({std::string(key), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

void Dictionary::AddIfAbsent(std::string_view key, Value value) {
    if (!Contains(key)) entries_.push_back({std::string(key), std::move(value)});
}

void Dictionary::Remove(std::string_view key) {
    const auto found = std::ranges::find(entries_, key, &DictionaryEntry::key);
    if (found != entries_.end()) entries_.erase(found);
}

bool Dictionary::empty() const {
    return entries_.empty();
}

size_t Dictionary::size() const {
    return entries_.size();
}

DictionaryEntry* Dictionary::begin() {
    return entries_.data();
}

DictionaryEntry* Dictionary::end() {
    return begin() + size();
}

const DictionaryEntry* Dictionary::begin() const {
    return entries_.data();
}

const DictionaryEntry* Dictionary::end() const {
    return begin() + size();
}

bool Dictionary::operator==(const Dictionary& other) const {
    // Order counts: the same pairs added in another order compare unequal.
    return entries_ == other.entries_;
}

const Dictionary& Value::Members() const {
    static const Dictionary None;
    return As<Dictionary>() ? *As<Dictionary>() : None;
}

std::string Value::Text() const {
    return std::visit(TextOf{}, data_);
}

bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

Dictionary ToDictionary(const TextMap& texts) {
    Dictionary dictionary;
    // The map is sorted, so the entries come in key order.
    for (const auto& [key, text] : texts) dictionary.Set(key, text);
    return dictionary;
}

}  // namespace brightmere::services
