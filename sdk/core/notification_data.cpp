#include "sdk/core/notification_data.h"

#include "sdk/core/record_reader.h"

namespace brightmere::sdk {

namespace {

constexpr const char* ListKey = "notifications";

void BindFields(RecordReader& read, NotificationData& data) {
    read("title", data.title);
    read("message", data.message);
    read("scheduledTime", data.scheduledTime);
    read("customData", data.customData);
    read("isRecurring", data.isRecurring);
    read("recurringInterval", data.recurringInterval);
}

}  // namespace

std::optional<NotificationListWrapper> NotificationListWrapper::FromJson(std::string_view json) {
    auto list = ReadRecords(services::ParseJson(json).value_or(Value()).Member(ListKey), BindFields);
    if (!list) return std::nullopt;
    return NotificationListWrapper{std::move(*list)};
}

std::string NotificationListWrapper::ToJson() const {
    ValueList list;
    for (const NotificationData& data : notifications) {
        list.emplace_back(Dictionary{{"title", data.title},
                                     {"message", data.message},
                                     {"scheduledTime", data.scheduledTime},
                                     {"customData", data.customData.value_or("")},
                                     {"isRecurring", data.isRecurring},
                                     {"recurringInterval", data.recurringInterval}});
    }
    return services::ToJson(Dictionary{{ListKey, Value(std::move(list))}});
}

}  // namespace brightmere::sdk
