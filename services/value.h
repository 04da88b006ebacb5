// The loosely typed values that events, user properties and remote settings are made of.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace brightmere::services {

class Value;
struct DictionaryEntry;

using ValueList = std::vector<Value>;
using TextMap = std::map<std::string, std::string>;

/// Values by name, in the order they were added: `Dictionary{{"level_id", 3}, {"pass", true}}`.
class Dictionary {
public:
    Dictionary(std::initializer_list<DictionaryEntry> entries);
    // Out of line because an entry holds a value, which may hold a dictionary.
    Dictionary();
    Dictionary(const Dictionary& other);
    Dictionary(Dictionary&& other) noexcept;
    Dictionary& operator=(const Dictionary& other);
    Dictionary& operator=(Dictionary&& other) noexcept;
    ~Dictionary();

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const;
    /// A null value when the key is missing.
    const Value& Get(std::string_view key) const;

    /// An existing entry keeps its place.
    void Set(std::string_view key, Value value);
    /// An existing entry keeps its value.
    void AddIfAbsent(std::string_view key, Value value);
    void Remove(std::string_view key);

    bool empty() const;
    size_t size() const;
    DictionaryEntry* begin();
    DictionaryEntry* end();
    const DictionaryEntry* begin() const;
    const DictionaryEntry* end() const;

    bool operator==(const Dictionary& other) const;

private:
    std::vector<DictionaryEntry> entries_;
};

/// Services get an enumerator by its name, while the pre-start cache keeps its number.
struct Enumerator {
    std::string name;
    int64_t number = 0;

    bool operator==(const Enumerator&) const = default;
};

/// An enumeration with a `ToString` beside it.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { ToString(value); };

class Value {
public:
    using Data = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Enumerator,
                              ValueList, Dictionary>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : data_(flag) {}
    Value(int32_t number) : data_(number) {}
    template <std::integral T>
    Value(T number) : data_(static_cast<int64_t>(number)) {}
    Value(float number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string_view text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    template <NamedEnum T>
    Value(T value) : data_(Enumerator{std::string(ToString(value)), static_cast<int64_t>(value)}) {}
    explicit Value(ValueList list) : data_(std::move(list)) {}
    explicit Value(Dictionary dictionary) : data_(std::move(dictionary)) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool IsInteger() const { return As<int32_t>() || As<int64_t>(); }
    bool IsFractional() const { return As<float>() || As<double>(); }
    /// Null unless the value is of exactly that type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data_);
    }
    const Data& GetData() const { return data_; }
    /// Of a dictionary; any other value has none, and a missing member is null.
    const Dictionary& Members() const;
    const Value& Member(std::string_view key) const { return Members().Get(key); }

    /// Empty for null, "True" or "False", a number's shortest form, an enumerator's name, JSON for the rest.
    std::string Text() const;

    /// Values of different types differ, even 1 and 1.0.
    bool operator==(const Value& other) const;

private:
    Data data_;
};

struct DictionaryEntry {
    std::string key;
    Value value;

    bool operator==(const DictionaryEntry&) const = default;
};

Dictionary ToDictionary(const TextMap& texts);

}  // namespace brightmere::services
