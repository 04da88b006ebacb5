/*
 * Runs the soak tests, with ResetFlow given to reset the flow.
 */
#include "tests/support/fresh_flow.h"
#include "tests/support/fresh_world.h"

int main(int argc, char** argv) {
    return brightmere::testing::RunTestsInFreshWorlds(argc, argv, brightmere::testing::ResetFlow);
}
