// The fixture of tests that run on the local services, and read what those were told.
#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/local/local_services.h"
#include "services/value_text.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {

class ServicesTest : public EngineTest {
public:
    std::filesystem::path ServiceFile(std::string_view name) const {
        return dataDir.Path() / "services" / name;
    }

    void WriteServiceFile(std::string_view name, std::string_view text) const {
        std::filesystem::create_directories(ServiceFile(name).parent_path());
        std::ofstream(ServiceFile(name)) << text;
    }

    /// Ends those that are running, as the end of a run would.
    void StartServices(std::string_view scenario = "{}") {
        local.reset();
        calls.clear();
        WriteServiceFile("scenario.json", scenario);
        local.emplace().context.journal.Recorded().Subscribe(
            [this](const services::JournalEntry& entry) { calls.push_back(entry); });
    }

    /// The details of each such call so far, as JSON.
    std::vector<std::string> Calls(std::string_view service, std::string_view call) const {
        std::vector<std::string> found;
        for (const services::JournalEntry& entry : calls) {
            if (entry.service == service && entry.call == call) found.push_back(ToJson(entry.details));
        }
        return found;
    }

    /// The parameters of each event of that name that the service has had, as JSON.
    std::vector<std::string> EventParams(std::string_view service, std::string_view name) const {
        std::vector<std::string> found;
        for (const services::JournalEntry& entry : calls) {
            const bool isEvent = entry.details.Contains("params") && entry.details.Get("name").Text() == name;
            if (entry.service == service && isEvent) found.push_back(ToJson(entry.details.Get("params")));
        }
        return found;
    }

    std::vector<services::JournalEntry> calls;
    std::optional<services::LocalServices> local;
};

}  // namespace brightmere::testing
