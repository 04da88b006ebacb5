// What follows a move or a booster: finished colours are celebrated and open tray slots, and a finished
// picture is won. All of it runs on unscaled time, and ends with its level.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/object.h"

namespace brightmere {

class LevelManager;
struct LevelParts;

namespace rules {
class Board;
}

class WinSequence {
public:
    static constexpr float BoardWinResetTweenDuration = 0.35f;

    explicit WinSequence(LevelManager& manager);
    ~WinSequence();

    /// Looks for a newly finished colour in `colorId`, or in all of them.
    void CheckWinCondition(std::optional<int> colorId);
    void ExternalTriggerWinCheck();
    bool IsWinPresentationScheduled() const { return _winPresentationScheduled; }
    bool BoardNeedsVisualResetForWin() const;

    /// Calls off whatever is still to come.
    void Reset();

private:
    /// Answers the colours to celebrate, in ascending order.
    std::vector<int> RegisterCompletedColors(const rules::Board& board, std::optional<int> only);
    void ScheduleColorCelebrations(const std::vector<int>& colors);
    void ScheduleTrayUnlocks(int count);
    void ScheduleWinPresentation(int celebratedColors);

    void PlayCompleteFXAllBoardJewelsOfColor(int colorId) const;
    void PlayCompleteFXAllBoardJewelsWholeLevel();
    void RunBoardVisualResetThen(std::function<void()> onDone);
    void After(float seconds, std::function<void()> action);

    LevelManager& manager_;
    LevelParts& level_;
    bool _winPresentationScheduled = false;
    Scope scope_;
};

}  // namespace brightmere
