/*
 * Hooks a listener into GoogleTest that puts the environment back and then calls the program's
 * reset before each test. In that order the reset already sees the original variables.
 */
#include "tests/support/fresh_world.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace brightmere::testing {

namespace {

class FreshWorld : public ::testing::EmptyTestEventListener {
public:
    explicit FreshWorld(std::function<void()> reset) : reset_(std::move(reset)) {
        for (char** entry = environ; *entry; ++entry) environment_.emplace_back(*entry);
    }

    // GoogleTest calls this before it constructs the test's fixture, so an engine that the fixture
    // starts meets the fresh state.
    void OnTestStart(const ::testing::TestInfo& /*test*/) override {
        RestoreEnvironment();
        if (reset_) reset_();
    }

private:
    /// `putenv` keeps the very strings, so they stay in `environment_` for the run.
    void RestoreEnvironment() {
        // Clearing first also removes variables that an earlier test added.
        clearenv();
        for (std::string& entry : environment_) putenv(entry.data());
    }

    std::function<void()> reset_;
    std::vector<std::string> environment_;
};

}  // namespace

// The listener list takes ownership of the listener, so nothing here deletes it.
int RunTestsInFreshWorlds(int argc, char** argv, std::function<void()> reset) {
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshWorld(std::move(reset)));
    return RUN_ALL_TESTS();
}

}  // namespace brightmere::testing
