/*
 * Runs the SDK's tests in fresh worlds, handing the runner ResetSdk.
 */
#include "tests/support/fresh_sdk.h"
#include "tests/support/fresh_world.h"

int main(int argc, char** argv) {
    return brightmere::testing::RunTestsInFreshWorlds(argc, argv, brightmere::testing::ResetSdk);
}
