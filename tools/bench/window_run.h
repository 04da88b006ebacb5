// A level in the real window, on the desktop host and by the real clock.
#pragma once

namespace brightmere::bench {

struct WindowFigures {
    /// Shares of one core, sound aside.
    double processorAtRest = 0;
    double processorMinimized = 0;
    /// From the start to the end of the success popup's entrance.
    double peakMebibytes = 0;
};

/// Leaves a board of `side` x `side` cells alone for `restSeconds`, minimises it for as long, and wins it.
WindowFigures PlayInWindow(int side, double restSeconds);

}  // namespace brightmere::bench
