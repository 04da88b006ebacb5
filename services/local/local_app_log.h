// The app-log service, as a writer of the journal. Its experiments are those of ab_config.json.
#pragma once

#include "services/app_log.h"
#include "services/local/local_service.h"

namespace brightmere::services {

// One object behind two interfaces, each with its own installation below. LocalService is a
// private base, so callers of either interface cannot reach the store or the journal through it.
class LocalAppLog final : public AppLogWrapper, public AppLogPlugin, LocalService {
public:
    explicit LocalAppLog(LocalContext& context) : LocalService(context, "appLog") {}

    void initialize(const std::string& appId, bool isDebug, ZoltAppLogCallback& callback) override;
    void pullAbTestConfigs() override;
    std::string getAbConfig(const std::string& key, const std::string& defaultText,
                            AbType type) const override;

    void onEventV3(const std::string& eventName, const std::string& json) override;
    void setCustomHeaderInfo(const std::string& key, const std::string& value) override;
    void removeCustomHeaderInfo(const std::string& key) override;
    // Has nothing to send: each event is passed to Record as it comes, and none is held here.
    void flush() override { Record("flush"); }

    void profileSet(const std::string& json) override { RecordProfile("profileSet", json); }
    void profileSetOnce(const std::string& json) override { RecordProfile("profileSetOnce", json); }
    // Takes a bare key, not JSON, so it does not go through RecordProfile.
    void profileUnset(const std::string& key) override { Record("profileUnset", {{"name", key}}); }
    void profileIncrement(const std::string& json) override { RecordProfile("profileIncrement", json); }
    void profileAppend(const std::string& json) override { RecordProfile("profileAppend", json); }

    void setUserUniqueID(const std::string& id) override;
    std::string getUserUniqueID() const override;
    std::string getDeviceId() const override;
    std::string getSsid() const override;
    std::string getIid() const override;
    // Empty until initialize has been called.
    std::string getAid() const override { return appId_; }

    std::string getAllAbTestConfigs() const override;
    std::string getAbSdkVersion() const override;
    void setExternalAbVersion(const std::string& version) override;

private:
    void LoadExperiments();
    void RecordProfile(std::string call, const std::string& json) const;

    // Not owned. Null until initialize, which pullAbTestConfigs checks for.
    ZoltAppLogCallback* callback_ = nullptr;
    std::string appId_;
    // Starts empty, so a first file with no entries counts as no change.
    Dictionary experiments_;
    // Kept in memory only, unlike the user id, so it has to be set again in each run.
    std::string externalAbVersion_;
    // The installations come last, so they are destroyed before the fields that the calls use.
    Installation<AppLogWrapper> wrapperInstallation_{*this};
    Installation<AppLogPlugin> pluginInstallation_{*this};
};

}  // namespace brightmere::services
