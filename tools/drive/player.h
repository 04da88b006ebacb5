// One run of the real game on the headless host, with the hands to play it. Positions are screen pixels
// from the top left, and time passes only inside these calls.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/engine.h"
#include "hosts/headless/headless_host.h"
#include "services/value.h"
#include "tools/drive/options.h"

namespace brightmere::drive {

struct AnalyticsEvent {
    std::string name;
    services::Dictionary params;
};

/// The game keeps static state, so a process has one run only. Failures throw `std::runtime_error`.
class Player {
public:
    explicit Player(const Options& options);
    /// Ends the run as closing the window does.
    ~Player();

    void RunFrames(int count = 1) { host_.RunFrames(engine_, count); }
    void Wait(double seconds) { host_.RunSeconds(engine_, seconds); }

    /// Takes two frames; the other gestures take one for each event.
    void Tap(Vec2 at);
    void Down(int finger, Vec2 at);
    void Move(int finger, Vec2 at);
    void Up(int finger);
    /// Positive steps zoom in.
    void Wheel(Vec2 at, int steps);
    /// Replaces the content of the focused text input.
    void EnterText(std::string text);
    void SetInBackground(bool inBackground) { engine_.SetInBackground(inBackground); }

    /// What the main analytics service has received since the last call.
    std::vector<AnalyticsEvent> TakeEvents();
    void SaveScreenshot(const std::filesystem::path& file) { host_.SaveScreenshot(file); }

    /// For arranging the outside world, such as the network.
    HeadlessHost& GetHost() { return host_; }

private:
    void RequireDown(int finger) const;

    std::vector<AnalyticsEvent> events_;
    std::set<int> fingersDown_;
    HeadlessHost host_;
    Engine engine_;
};

}  // namespace brightmere::drive
