/*
 * Turns a time into a JSON string in ISO form and back.
 */
#include "framework/data/storage_util.h"

#include <nlohmann/json.hpp>

namespace brightmere {

DateTime StorageUtil::TimeFromJson(const std::string& json) {
    // Broken JSON, or JSON that is not a string, throws from nlohmann before the date is looked
    // at.
    const std::optional<DateTime> time = ParseIsoDateTime(nlohmann::json::parse(json).get<std::string>());
    if (!time) throw std::invalid_argument(json + " is not a date and time");
    return *time;
}

std::string StorageUtil::TimeToJson(DateTime time) {
    return nlohmann::json(FormatIsoDateTime(time)).dump();
}

}  // namespace brightmere
