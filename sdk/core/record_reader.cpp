/*
 * Holds the parts of the reader that need no template: turning text into a Value, reading texts
 * and booleans, and reporting failures. Errors are thrown as `std::runtime_error`, the type that
 * TryParse catches and passes to LogFailure.
 */
#include "sdk/core/record_reader.h"

#include <fmt/format.h>

#include "engine/base/ascii.h"
#include "sdk/core/zolt_logger.h"

namespace brightmere::sdk {

Value RecordReader::ParseValue(std::string_view json) {
    std::optional<Value> value = services::ParseJson(json);
    if (!value) throw std::runtime_error("the text is not JSON");
    return std::move(*value);
}

void RecordReader::LogFailure(std::string_view source, const std::exception& error) {
    ZoltLogger::LogError(fmt::format("Cannot read {}: {}", source, error.what()));
}

void RecordReader::Reject(const Value& value, std::string_view expected) {
    throw std::runtime_error(fmt::format("{} is not {}", services::ToJson(value), expected));
}

void RecordReader::Read(const Value& value, std::string& text) {
    // Only lists and objects are refused; a number such as 5 is taken as its text.
    if (value.As<ValueList>() || value.As<Dictionary>()) Reject(value, "a text");
    text = value.Text();
}

void RecordReader::Read(const Value& value, bool& flag) {
    const std::string text = ToLower(value.Text());
    // Case is ignored and 1 and 0 count as booleans, so "TRUE" and 1 both give true, while "yes"
    // is rejected.
    flag = text == "true" || text == "1";
    if (!flag && text != "false" && text != "0") Reject(value, "true or false");
}

}  // namespace brightmere::sdk
