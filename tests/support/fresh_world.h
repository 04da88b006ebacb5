// Gives every test of a program a fresh world, so that the program passes run whole, shuffled or filtered,
// as well as one test a process under CTest. Before each test it brings back the environment variables
// as the program found them, and runs the resets that the program's main names for the floors it links.
#pragma once

#include <functional>

namespace brightmere::testing {

/// Runs the tests that the command line picks, with `reset` before each of them.
int RunTestsInFreshWorlds(int argc, char** argv, std::function<void()> reset = {});

}  // namespace brightmere::testing
