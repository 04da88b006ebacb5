// The analytics service that collects at the maker's own endpoint.
#pragma once

#include <string>

#include "services/value.h"

namespace brightmere::services {

class SecondAnalytics {
public:
    enum class Mode { Normal, Debug };

    struct Config {
        std::string appId;
        std::string serverUrl;
        Mode mode = Mode::Normal;
    };

    /// The kinds of event that it can track by itself, to be combined.
    static constexpr unsigned AppStart = 1;
    static constexpr unsigned AppEnd = 2;
    static constexpr unsigned AppCrash = 16;
    static constexpr unsigned AppInstall = 32;

    virtual ~SecondAnalytics() = default;

    virtual void Init(const Config& config) = 0;
    virtual void EnableLog(bool enabled) = 0;
    virtual void EnableAutoTrack(unsigned kinds, const Dictionary& properties) = 0;
    virtual void Track(const std::string& name, const Dictionary& properties) = 0;
    virtual void UserSet(const Dictionary& properties) = 0;
    virtual void UserSetOnce(const Dictionary& properties) = 0;
    virtual std::string DistinctId() const = 0;
};

}  // namespace brightmere::services
