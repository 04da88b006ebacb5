// The fixture of the tests that depend on a seed. CTest runs the first few seeds of each; with SOAK_SEED
// in the environment there is only that one, which is how scripts/soak runs many and how a failure is
// repeated.
#pragma once

#include "tests/play/play_test.h"
#include "tests/soak/dice.h"

namespace brightmere::testing {

class SoakTest : public PlayTest, public WithParamInterface<int> {
public:
    SoakTest();
    ~SoakTest() override;

    /// Draws the circumstances of the next run, and gives the dice to play it with.
    Dice PrepareRun();
    /// Plays well, through whatever is on screen, until `condition` holds. Throws when that gets nowhere.
    void PlayOnUntil(std::string_view what, const Condition& condition);

    Dice dice{static_cast<uint64_t>(GetParam())};
};

/// From 1 to `count`, unless SOAK_SEED names one.
std::vector<int> Seeds(int count);

}  // namespace brightmere::testing
