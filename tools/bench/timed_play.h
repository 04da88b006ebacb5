// A run of the real game in which frames are timed one by one. A frame that is drawn is drawn twice, by the
// engine and by the yardstick, which take turns to go first.
#pragma once

#include <functional>
#include <string>

#include "tools/bench/bare/bare_frame.h"
#include "tools/bench/costs.h"
#include "tools/bench/profile.h"
#include "tools/drive/player.h"

namespace brightmere {
class DrawList;
}

namespace brightmere::bench {

/// Taps its way past whatever stands before the play of a level. Throws when it gets nowhere.
void EnterPlay(drive::Player& player);
/// Draws the screen as it is now, and gives its quads.
BareFrame DrawScreen(drive::Player& player);

class TimedPlay {
public:
    /// Starts with `board` at rest. Batches are built for every frame that changed, and every `drawEvery`th
    /// of a scene is drawn.
    TimedPlay(const Board& board, int drawEvery);

    drive::Player& Player() { return player_; }

    /// These time their frames as part of `scene`. `runFrame` runs exactly one.
    const Cost& Frame(const std::string& scene, const std::function<void()>& runFrame);
    const Cost& Frame(const std::string& scene);
    void Wait(const std::string& scene, double seconds);
    /// Throws when it waits in vain.
    void WaitWhile(const std::string& scene, const std::function<bool()>& condition);
    void Tap(const std::string& scene, Vec2 at);

    void Record(const std::string& scene, const Cost& cost) { costs_[scene].push_back(cost); }
    const Costs& GetCosts() const { return costs_; }

private:
    void DrawBothWays(const DrawList& list, Cost& cost);

    Profile profile_;
    drive::Player player_;
    int drawEvery_;
    std::map<std::string, int> framesBuilt_;
    bool bareGoesFirst_ = false;
    Costs costs_;
};

}  // namespace brightmere::bench
