// Fills the fields of a record from a JSON object that came from outside.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/types.h"
#include "services/value_text.h"

namespace brightmere::sdk {

/// A member that is missing or null leaves its field alone; one that does not convert spoils the record.
class RecordReader {
public:
    explicit RecordReader(const Value& object)
        : object_(object), isValid_(object.As<Dictionary>() != nullptr) {}

    bool IsValid() const { return isValid_; }

    template <class Field>
    void operator()(std::string_view key, Field& field) {
        const Value& member = object_.Member(key);
        if (member.IsNull()) return;
        if (const auto converted = Convert<Field>(member)) {
            field = *converted;
        } else {
            isValid_ = false;
        }
    }

private:
    template <class Field>
    static std::optional<Field> Convert(const Value& member) {
        if (member.As<Dictionary>() || member.As<ValueList>()) return std::nullopt;
        if constexpr (std::same_as<Field, bool>) {
            return services::ParseBool(member.Text());
        } else if constexpr (std::integral<Field>) {
            return services::ParseNumber<Field>(member.Text());
        } else {
            return member.Text();
        }
    }

    const Value& object_;
    bool isValid_;
};

/// `bind` names the fields to the reader.
template <class Record>
std::optional<Record> ReadRecord(const Value& object, void (*bind)(RecordReader&, Record&)) {
    RecordReader reader(object);
    Record record;
    bind(reader, record);
    return reader.IsValid() ? std::optional(std::move(record)) : std::nullopt;
}

/// Absent unless `list` is a list of nothing but such records.
template <class Record>
std::optional<std::vector<Record>> ReadRecords(const Value& list, void (*bind)(RecordReader&, Record&)) {
    if (!list.As<ValueList>()) return std::nullopt;
    std::vector<Record> records;
    for (const Value& object : *list.As<ValueList>()) {
        auto record = ReadRecord(object, bind);
        if (!record) return std::nullopt;
        records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace brightmere::sdk
