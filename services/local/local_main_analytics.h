// The main analytics service and its crash reporting, as writers of the journal.
#pragma once

#include "engine/base/signal.h"
#include "services/local/local_service.h"
#include "services/main_analytics.h"

namespace brightmere::services {

class LocalMainAnalytics final : public MainAnalytics, LocalService {
public:
    explicit LocalMainAnalytics(LocalContext& context) : LocalService(context, "mainAnalytics") {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void SetCollectionEnabled(bool enabled) override;
    std::string AppId() const override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::optional<std::string>& value) override;
    void SetUserId(const std::string& userId) override;

    /// With the name and the parameters; of a parameter that was sent twice, the later value.
    Signal<const std::string&, const Dictionary&>& EventLogged() { return eventLogged_; }

private:
    Signal<const std::string&, const Dictionary&> eventLogged_;
    Installation<MainAnalytics> installation_{*this};
};

class LocalCrashReporting final : public CrashReporting, LocalService {
public:
    explicit LocalCrashReporting(LocalContext& context) : LocalService(context, "crashReporting") {}

    void SetUncaughtExceptionsFatal(bool fatal) override;
    void LogException(const std::exception& error) override;

private:
    Installation<CrashReporting> installation_{*this};
};

}  // namespace brightmere::services
