// Reads JSON records from outside into structs. A member that is missing or null keeps its default.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/types.h"
#include "services/value_text.h"

namespace brightmere::sdk {

/// A record has a member `void ReadFields(const RecordReader& read)` that calls `read("name", name)` for
/// each of its fields.
class RecordReader {
public:
    /// Reads a record or a list of them. Throws `std::runtime_error` for a text of another shape.
    template <class T>
    static T Parse(std::string_view json) {
        T result;
        Read(ParseValue(json), result);
        return result;
    }

    /// Like `Parse`, but logs the failure under the name of the text's `source`.
    template <class T>
    static std::optional<T> TryParse(std::string_view json, std::string_view source) {
        try {
            return Parse<T>(json);
        } catch (const std::runtime_error& error) {
            LogFailure(source, error);
            return std::nullopt;
        }
    }

    template <class T>
    void operator()(std::string_view key, T& field) const {
        if (const Value& member = members_.Get(key); !member.IsNull()) Read(member, field);
    }

private:
    explicit RecordReader(const Value& record)
        : members_(Expect(record.As<Dictionary>(), record, "an object")) {}

    static Value ParseValue(std::string_view json);
    static void LogFailure(std::string_view source, const std::exception& error);
    [[noreturn]] static void Reject(const Value& value, std::string_view expected);

    template <class T>
    static const T& Expect(const T* typed, const Value& value, std::string_view expected) {
        if (!typed) Reject(value, expected);
        return *typed;
    }

    static void Read(const Value& value, std::string& text);
    static void Read(const Value& value, bool& flag);

    template <class T>
    static void Read(const Value& value, T& field) {
        if constexpr (std::is_arithmetic_v<T>) {
            const std::optional<T> number = services::ParseNumber<T>(value.Text());
            if (!number) Reject(value, "a number of the right kind");
            field = *number;
        } else {
            field.ReadFields(RecordReader(value));
        }
    }

    template <class T>
    static void Read(const Value& value, std::optional<T>& field) {
        Read(value, field.emplace(T()));
    }

    template <class T>
    static void Read(const Value& value, std::vector<T>& list) {
        if (value.IsNull()) return;
        for (const Value& element : Expect(value.As<ValueList>(), value, "a list"))
            Read(element, list.emplace_back());
    }

    const Dictionary& members_;
};

}  // namespace brightmere::sdk
