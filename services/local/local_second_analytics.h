// The second analytics service, as a writer of the journal.
#pragma once

#include "services/local/local_service.h"
#include "services/second_analytics.h"

namespace brightmere::services {

// Carries what automatic events need from one call to the next, up to the one recorded on
// destruction. LocalService is a private base, so callers reach only the interface.
class LocalSecondAnalytics final : public SecondAnalytics, LocalService {
public:
    explicit LocalSecondAnalytics(LocalContext& context) : LocalService(context, "secondAnalytics") {}
    ~LocalSecondAnalytics() override;

    void Init(const Config& config) override;
    void EnableLog(bool enabled) override;
    void EnableAutoTrack(unsigned kinds, const Dictionary& properties) override;
    void Track(const std::string& name, const Dictionary& properties) override;
    void UserSet(const Dictionary& properties) override;
    void UserSetOnce(const Dictionary& properties) override;
    // Empty until Init has run.
    std::string DistinctId() const override { return distinctId_; }

private:
    void AutoTrack(unsigned kind, const char* name) const;

    std::string distinctId_;
    bool isNewInstall_ = false;
    // A set of bits, one test per kind in AutoTrack; zero turns automatic events off.
    unsigned autoKinds_ = 0;
    Dictionary autoProperties_;
    // Declared last and so destroyed first: the service can no longer be found once its other
    // members go.
    Installation<SecondAnalytics> installation_{*this};
};

}  // namespace brightmere::services
