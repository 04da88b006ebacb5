/*
 * Answers the engine's questions about the machine from the system itself. Device facts are
 * gathered once, in the constructor, while clocks are read on each call and the network answer is
 * cached briefly. The HTTP client and the audio device are kept once made, so later callers share
 * them.
 */
#include "hosts/desktop/desktop_host.h"

#include <ctime>
#include <random>

#include <SDL.h>

#include "engine/audio/audio_device.h"
#include "engine/platform/curl_http_client.h"
#include "hosts/desktop/system_facts.h"
#include "hosts/desktop/url_opener.h"

namespace brightmere {
namespace {

/// The game may ask in every frame; the kernel need not answer that often.
constexpr double NetworkCheckSeconds = 1;

}  // namespace

DesktopHost::DesktopHost() : device_(DescribeDevice()) {
    SDL_DisplayMode mode{};
    // SDL gives 0 for an unknown refresh rate, and the described value then stays.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) {
        device_.refreshRateHz = mode.refresh_rate;
    }
}

DesktopHost::~DesktopHost() = default;

double DesktopHost::RealTime() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
}

std::chrono::seconds DesktopHost::UtcOffset(CalendarTime at) const {
    const std::time_t moment = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // The offset is the one in force at `at`, not today's, so summer and winter dates can differ
    // by an hour.
    localtime_r(&moment, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

std::chrono::milliseconds DesktopHost::Uptime() const {
    timespec sinceBoot{};
    // Unlike the monotonic clock, this one also counts time spent suspended.
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::seconds{sinceBoot.tv_sec} +
                                                                 std::chrono::nanoseconds{sinceBoot.tv_nsec});
}

uint64_t DesktopHost::RandomSeed() const {
    std::random_device entropy;
    return std::uniform_int_distribution<uint64_t>()(entropy);
}

Reachability DesktopHost::InternetReachability() const {
    const double now = RealTime();
    // After a check at 10.0, a call at 10.9 reuses its answer and one at 11.0 checks again.
    if (!lastCheck_ || now - lastCheck_->realTime >= NetworkCheckSeconds) lastCheck_ = {now, HasNetwork()};
    return lastCheck_->reachable ? Reachability::LocalNetwork : Reachability::NotReachable;
}

bool DesktopHost::OpenUrl(const std::string& url) {
    return OpenUrlOnDesktop(url);
}

HttpClient& DesktopHost::Http() {
    if (!http_) http_ = std::make_unique<CurlHttpClient>();
    return *http_;
}

AudioDevice& DesktopHost::Audio() {
    if (!audio_) audio_ = OpenAudioDevice(*this);
    return *audio_;
}

}  // namespace brightmere
