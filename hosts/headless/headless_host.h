// A host without a window, a speaker or a network, whose clocks move only when frames are run. The same
// seed and the same input give the same run.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/silent_audio_device.h"
#include "engine/runtime/host.h"

namespace brightmere {

class Engine;
class OffscreenDisplay;

class HeadlessHost final : public Host {
public:
    static constexpr int FramesPerSecond = 60;

    HeadlessHost();
    ~HeadlessHost() override;

    /// Moves the clocks on by a frame and runs it, `count` times.
    void RunFrames(Engine& engine, int count);
    void RunSeconds(Engine& engine, double seconds);
    /// Has the size of the game's screen. It is made on first use: a run that shows nothing needs no GL.
    OffscreenDisplay& Display();
    /// Writes the screen as a PNG; throws `std::runtime_error` when it cannot.
    void SaveScreenshot(const std::filesystem::path& file);

    double RealTime() const override;
    CalendarTime Now() const override;
    std::chrono::seconds UtcOffset(CalendarTime /*at*/) const override { return utcOffset; }
    std::chrono::milliseconds Uptime() const override;
    uint64_t RandomSeed() const override { return seed; }
    bool IsSimulated() const override { return true; }
    DeviceInfo Device() const override { return device; }
    Reachability InternetReachability() const override { return reachability; }
    bool OpenUrl(const std::string& url) override;
    HttpClient& Http() override { return *http; }
    AudioDevice& Audio() override { return *audio; }

    /// The simulated machine, for tests and tools to arrange. The seed is read when the engine starts.
    uint64_t seed = 1;
    CalendarTime startedAt = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{10};
    std::chrono::seconds utcOffset{0};
    std::chrono::milliseconds uptimeAtStart = std::chrono::hours{1};
    DeviceInfo device{.model = "Headless", .operatingSystem = "Linux"};
    Reachability reachability = Reachability::LocalNetwork;
    /// Fails every request without opening a socket, unless it is replaced.
    std::unique_ptr<HttpClient> http;
    /// Remembers what was played.
    std::unique_ptr<SilentAudioDevice> audio = std::make_unique<SilentAudioDevice>(*this);
    std::vector<std::string> openedUrls;

private:
    std::chrono::microseconds Elapsed() const;

    int64_t frames_ = 0;
    std::unique_ptr<OffscreenDisplay> display_;
};

}  // namespace brightmere
