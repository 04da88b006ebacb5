// The real machine: its clocks, locale, network and speaker. The window is a `GameWindow`.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/runtime/host.h"

namespace brightmere {

class DesktopHost final : public Host {
public:
    DesktopHost();
    ~DesktopHost() override;

    double RealTime() const override;
    CalendarTime Now() const override { return std::chrono::system_clock::now(); }
    std::chrono::seconds UtcOffset(CalendarTime at) const override;
    std::chrono::milliseconds Uptime() const override;
    uint64_t RandomSeed() const override;
    bool IsSimulated() const override { return false; }
    DeviceInfo Device() const override { return device_; }
    Reachability InternetReachability() const override;
    bool OpenUrl(const std::string& url) override;
    /// These two start on first use, so that they do not delay the first frame.
    HttpClient& Http() override;
    AudioDevice& Audio() override;

private:
    struct NetworkCheck {
        double realTime = 0;
        bool reachable = false;
    };

    std::chrono::steady_clock::time_point startedAt_ = std::chrono::steady_clock::now();
    DeviceInfo device_;
    mutable std::optional<NetworkCheck> lastCheck_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<AudioDevice> audio_;
};

}  // namespace brightmere
