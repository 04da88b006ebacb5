// What a fuzz target is. Each file of this folder that ends in "_target" defines and registers one; it checks
// with GoogleTest's macros, and the first that fails ends the run as a crash does.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/preference_store.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {

class FuzzTarget {
public:
    virtual ~FuzzTarget() = default;

    /// Sound inputs to start from; the smaller, the faster the search. When all of them are JSON, inputs are
    /// also changed as trees, with the seeds' keys and values.
    virtual std::vector<std::string> Seeds() = 0;
    virtual void Run(const std::string& input) = 0;
};

/// A target that runs inside a fixture of the ordinary tests. One fixture serves all inputs, so its console
/// keeps nothing and its preferences stay in memory.
template <class Fixture>
class FuzzTargetIn : public FuzzTarget, public Fixture {
public:
    FuzzTargetIn() {
        Console::SetSink([](LogLevel, std::string_view) {});
        this->engine->Store().Hold();
    }

private:
    void TestBody() override {}
};

std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>>& FuzzTargets();

template <class Target>
bool RegisterTarget(const std::string& name) {
    return FuzzTargets().emplace(name, [] { return std::make_unique<Target>(); }).second;
}

/// Most inputs differ from an earlier one only in what the parser drops. A target asks this about what was
/// parsed before it does slow work on it.
bool IsFirstSight(std::string_view content);

/// What the damaged inputs are called in messages.
constexpr const char* InputName = "input";

/// Runs `read`. Damage must be reported by an `AssetError` that names the input, and in no other way.
void UnlessRefused(const std::function<void()>& read);

}  // namespace brightmere::testing
