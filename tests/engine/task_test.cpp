/*
 * Checks how coroutine tasks run, end and report errors. Tasks go forward as the test runs frames,
 * and they write into locals of the test through references, so those locals must outlive them.
 * Errors that a task lets escape arrive in the fixture's log.
 */
#include "engine/base/scope_exit.h"
#include "engine/tasks/threads.h"
#include "engine/tasks/waits.h"
#include "tests/support/engine_test.h"

namespace brightmere::testing {
namespace {

using TaskTest = EngineTest;

Task<int> One() {
    co_return 1;
}

Task<> CountFrames(int& frames, bool& unwound, CancellationToken token = {}) {
    // This local lives in the coroutine's frame, so it sets the flag when the task is unwound from
    // outside as well.
    const ScopeExit note([&] { unwound = true; });
    // The count rises after the wait returns, so it equals the number of frames the task was
    // resumed in.
    for (;; ++frames) co_await NextFrame(token);
}

TEST_F(TaskTest, AMillionAwaitsThatEndAtOnceDoNotNest) {
    int sum = 0;
    // The sum is passed as a parameter, which the coroutine keeps in its frame. A capture would
    // belong to the temporary lambda, which is gone once this statement ends.
    StartTask([](int& total) -> Task<> {
        co_await NextFrame();
        // One finishes without suspending. If each such await resumed the task one call deeper, a
        // million of them would exhaust the stack.
        for (int i = 0; i < 1'000'000; ++i) total += co_await One();
    }(sum));
    RunFrames();
    EXPECT_EQ(sum, 1'000'000);
}

TEST_F(TaskTest, EveryWayOfEndingATaskUnwindsItSilently) {
    struct Runner : Component {};
    Scope scope;
    CancellationSource source;
    auto& runner = SceneObject::Create("runner").AddComponent<Runner>();
    TaskHandle handle;
    using Start = std::function<TaskHandle(Task<>)>;
    const Start unowned = [](Task<> task) { return StartTask(std::move(task)); };
    // The stop request has to come last: the tasks share one source, and once it is stopped its
    // tokens stay stopped.
    const std::vector<std::pair<Start, std::function<void()>>> ways{
        {unowned, [&] { handle.Stop(); }},
        {[&](Task<> task) { return StartTask(scope, std::move(task)); }, [&] { scope.Reset(); }},
        {[&](Task<> task) { return runner.StartRoutine(std::move(task)); },
         [&] { runner.GetObject().SetActive(false); }},
        {unowned, [&] { source.request_stop(); }},
    };
    for (const auto& [start, end] : ways) {
        int frames = 0;
        bool unwound = false;
        handle = start(CountFrames(frames, unwound, source.get_token()));
        RunFrames(3);
        end();
        RunFrames(3);
        EXPECT_EQ(frames, 3);
        EXPECT_TRUE(unwound);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(TaskTest, ATaskThatEndsItsOwnerRunsOnToItsNextWait) {
    Scope scope;
    std::string trace;
    StartTask(scope, [](Scope& owner, std::string& steps) -> Task<> {
        co_await WaitSeconds(10.0f / 60);
        // The reset ends the very task that is running, which must not be destroyed under its own
        // feet. It goes on to the next co_await and is not resumed after that.
        owner.Reset();
        steps += "after the reset";
        co_await NextFrame();
        steps += ", too late";
    }(scope, trace));
    RunFrames(9);
    EXPECT_EQ(trace, "");
    RunFrames(1);
    EXPECT_EQ(trace, "after the reset");
    RunFrames(2);
    EXPECT_EQ(trace, "after the reset");
}

TEST_F(TaskTest, WorkOnThePoolHandsBackItsResultOrItsError) {
    int result = 0;
    StartTask([](int& answer) -> Task<> {
        const std::function<int()> works = [] { return 42; };
        const std::function<int()> fails = []() -> int { throw std::runtime_error("bad level"); };
        answer = co_await RunOnPool(works);
        // The error is rethrown here, before the assignment, so the answer stays 42 and the
        // message goes to the log.
        answer = co_await RunOnPool(fails);
    }(result));
    EXPECT_EQ(result, 0);
    RunFrames(2);
    EXPECT_EQ(result, 42);
    EXPECT_THAT(log, ElementsAre("bad level"));
}

}  // namespace
}  // namespace brightmere::testing
