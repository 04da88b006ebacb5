// A local notification that was scheduled or received.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brightmere::sdk {

class RecordReader;

struct NotificationData {
    void ReadFields(const RecordReader& read);

    /// The platform's id; not kept from run to run.
    std::optional<int> id;
    std::string title;
    std::string message;
    /// Of a scheduled one, its first delivery in Unix milliseconds; of a received one, the local clock's
    /// ticks at its arrival.
    int64_t scheduledTime = 0;
    std::optional<std::string> customData;
    bool isRecurring = false;
    /// In seconds.
    int recurringInterval = 0;
};

/// The stored form of a list, which leaves the ids out and has empty custom data where there was none.
struct NotificationListWrapper {
    void ReadFields(const RecordReader& read);
    std::string ToJson() const;

    std::vector<NotificationData> notifications;
};

}  // namespace brightmere::sdk
