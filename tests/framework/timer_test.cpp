/*
 * Drives the timer manager with chosen time steps and notes in which updates a callback rang.
 * Alarm counts its calls and can run an action from inside the callback, which is how a timer is
 * ended while it fires. Rhythm clears the count before each update and turns it into one
 * character, so expected patterns read as timelines.
 */
#include <array>

#include "framework/time/timer_manager.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

struct Alarm : Object {
    void Ring() {
        ++rings;
        if (then) then();
    }
    Delegate<> Callback() { return {*this, &Alarm::Ring}; }

    int rings = 0;
    std::function<void()> then;
};

class TimerTest : public EngineTest {
public:
    static TimerManager& Timers() { return TimerManager::Instance(); }

    /// An "x" for each update in which the alarm rang.
    std::string Rhythm(float secondsEach, size_t updates) {
        std::string rhythm;
        while (rhythm.size() < updates) {
            alarm.rings = 0;
            Timers().Update(secondsEach);
            // A second ring in one update gives '?', which no expected rhythm has.
            rhythm += ".x?"[std::min(alarm.rings, 2)];
        }
        return rhythm;
    }

    Alarm alarm;
};

TEST_F(TimerTest, FiresAtMostOnceAnUpdateAndCountsEveryInterval) {
    // With steps of 0.4 the sums 1.2, 2.0 and 3.2 reach the whole seconds, so updates 3, 5 and 8
    // ring. With 2.5 the first update rings once but uses up two of the three intervals.
    const std::tuple<float, int, float, std::string> cases[] = {
        {1, 3, 0.4f, "..x.x..x...."}, {1, 3, 2.5f, "xx.."}, {1, 0, 0.5f, ".x.x.x"},
        {0, 2, 0.1f, "xx.."},         {-1, 0, 0, "xxx"},    {1e-30f, 5, 1, "x."},
    };
    for (const auto& [interval, repeat, step, rhythm] : cases) {
        Timers().Add(99, 1, alarm.Callback());
        // The same callback replaces its earlier timer; otherwise the endless one of the fifth
        // case would also ring in the second update of the sixth.
        Timers().Add(interval, repeat, alarm.Callback());
        EXPECT_EQ(Rhythm(step, rhythm.size()), rhythm) << interval << " s, " << repeat << " times";
    }
}

TEST_F(TimerTest, ACallbackMayEndItsTimerInAnyWay) {
    const std::function<void()> endings[] = {
        [&] { Timers().Remove(alarm.Callback()); },
        TimerManager::Clear,
        [] { throw std::runtime_error("broken"); },
    };
    for (const auto& ending : endings) {
        alarm.then = ending;
        Timers().Add(1, 0, alarm.Callback());
        EXPECT_EQ(Rhythm(1, 2), "x.");
    }
    Timers().Remove(Timers().Add(1, 0, alarm.Callback()));
    EXPECT_EQ(Rhythm(1, 1), ".");
    EXPECT_THAT(log, ElementsAre(EndsWith("Will delete this listener, Exception: broken")));
}

TEST_F(TimerTest, ACrowdIsReportedAsItStarts) {
    std::array<Alarm, TimerManager::MAX_TIMERS_NUM + 1> crowd;
    for (Alarm& each : crowd) Timers().Add(1, 0, each.Callback());
    Rhythm(1, 2);
    // Two updates run with 101 timers, yet the report comes once.
    EXPECT_THAT(log, ElementsAre(EndsWith("Too much timers running! Current number = 101")));
}

}  // namespace
}  // namespace brightmere::testing
