/*
 * Turns a list of notifications into JSON text and fills the same fields again from a parsed
 * record.
 */
#include "sdk/core/notification_data.h"

#include "sdk/core/record_reader.h"

namespace brightmere::sdk {

// The names here must match those in ToJson letter for letter; a field renamed on one side no
// longer finds its stored value.
void NotificationData::ReadFields(const RecordReader& read) {
    read("title", title);
    read("message", message);
    read("scheduledTime", scheduledTime);
    read("customData", customData);
    read("isRecurring", isRecurring);
    read("recurringInterval", recurringInterval);
}

void NotificationListWrapper::ReadFields(const RecordReader& read) {
    read("notifications", notifications);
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
    // The list sits under a key of its own rather than at the top, which is where the wrapper's
    // ReadFields looks for it.
    return services::ToJson(Dictionary{{"notifications", Value(std::move(list))}});
}

}  // namespace brightmere::sdk
