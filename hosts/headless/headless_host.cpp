/*
 * Simulates a machine for the engine, with a frame counter as the source of time. RunFrames
 * advances the counter, and RealTime, Now and Uptime are worked out from it, so they stand still
 * between frames. Requests fail at once, and opened addresses are only recorded.
 */
#include "hosts/headless/headless_host.h"

#include <cmath>

#include "engine/platform/http.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/screen.h"
#include "hosts/headless/offscreen_display.h"

namespace brightmere {
namespace {

class FailedCall final : public HttpCall {
public:
    // The answer is ready at the first poll, so a caller never waits for it.
    std::optional<HttpResponse> Poll() override { return HttpResponse{.error = "Cannot resolve host"}; }
};

class OfflineHttpClient final : public HttpClient {
public:
    std::unique_ptr<HttpCall> Send(HttpRequest /*request*/) override {
        return std::make_unique<FailedCall>();
    }
};

}  // namespace

HeadlessHost::HeadlessHost() : http(std::make_unique<OfflineHttpClient>()) {}

// Defined here, where OffscreenDisplay is a complete type, as its unique_ptr needs.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::RunFrames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        // Counted before the frame runs, so the first frame already sees a RealTime of 1/60.
        ++frames_;
        engine.RunFrame(1.0f / FramesPerSecond);
    }
}

void HeadlessHost::RunSeconds(Engine& engine, double seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, and 0.008 seconds is none.
    RunFrames(engine, static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

OffscreenDisplay& HeadlessHost::Display() {
    if (!display_ || display_->Viewport().w != Screen::Width() ||
        display_->Viewport().h != Screen::Height()) {
        // Destroys the old display before the new one is built, so that two never exist together.
        // References from earlier calls end here.
        display_.reset();
        display_ = std::make_unique<OffscreenDisplay>(Screen::Width(), Screen::Height());
    }
    return *display_;
}

void HeadlessHost::SaveScreenshot(const std::filesystem::path& file) {
    Display().SavePng(file);
}

double HeadlessHost::RealTime() const {
    return static_cast<double>(frames_) / FramesPerSecond;
}

CalendarTime HeadlessHost::Now() const {
    return startedAt + Elapsed();
}

std::chrono::milliseconds HeadlessHost::Uptime() const {
    return uptimeAtStart + std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed());
}

bool HeadlessHost::OpenUrl(const std::string& url) {
    openedUrls.push_back(url);
    return true;
}

std::chrono::microseconds HeadlessHost::Elapsed() const {
    // Multiplies before dividing, so rounding does not add up: one frame gives 16666 microseconds,
    // yet 60 give exactly one second.
    return std::chrono::microseconds{std::chrono::seconds{frames_}} / FramesPerSecond;
}

}  // namespace brightmere
