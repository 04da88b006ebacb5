// Remote configuration whose server is the file remote_config.json. What was activated is kept from run to
// run, and a change of the file arrives as a pushed update.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/base/object.h"
#include "engine/tasks/task.h"
#include "services/local/local_service.h"
#include "services/remote_config.h"

namespace brightmere::services {

class LocalRemoteConfig final : public RemoteConfig, LocalService {
public:
    explicit LocalRemoteConfig(LocalContext& context);

    void SetDefaults(const Dictionary& defaults, std::function<void()> onDone) override;
    void Fetch(std::function<void(TaskOutcome)> onDone) override;
    FetchInfo Info() const override { return info_; }
    void Activate(std::function<void()> onDone) override;
    void SetUpdateListener(std::function<void(const ConfigUpdate&)> listener) override;
    std::vector<std::string> Keys() const override;
    std::string GetValue(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    using FileStamp = std::pair<std::filesystem::file_time_type, uintmax_t>;

    /// A text stands as it is and any other value as its JSON, so that rules need no second layer of quotes.
    /// Nulls are left out.
    static Values ValuesOf(const Dictionary& object);

    bool ReadFile();
    FileStamp StampOfFile() const;
    Task<> WatchFile();
    void PushUpdate(bool isConnected);

    std::filesystem::path file_;
    Values defaults_;
    Values active_;
    Values fetched_;
    FetchInfo info_;
    std::function<void(const ConfigUpdate&)> listener_;
    Installation<RemoteConfig> installation_{*this};
    Scope watch_;
};

}  // namespace brightmere::services
