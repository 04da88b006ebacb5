// The least game flow that a board can be played in: it stands behind every seam, and records what it hears.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/seams/screen_seam.h"

namespace brightmere::testing {

struct FakeFlow {
    enum class Stage { Load, Play, Complete };

    /// Installs seams that refer to this object, for as long as it lives.
    FakeFlow();
    FakeFlow(const FakeFlow&) = delete;
    FakeFlow& operator=(const FakeFlow&) = delete;
    ~FakeFlow();

    /// The load stage's work in one frame.
    void Update();
    int Count(const std::string& event) const;

    Stage stage = Stage::Load;
    bool firstTutorialRuns = false;
    bool zoomTutorialRuns = false;
    bool tutorialVetoesTaps = false;
    bool boostersClaimed = true;
    bool boosterTutorialsDone = true;

    std::vector<std::string> events;
    std::vector<std::string> guideEvents;
    std::optional<WinFigures> successPanel;
    std::function<void()> videoReward;
};

}  // namespace brightmere::testing
