#include "engine/tasks/threads.h"

#include <mutex>
#include <vector>

#include "engine/base/log.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/host.h"
#include "engine/tasks/waits.h"

namespace brightmere {
namespace {

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

/// A future of `std::async` waits for its thread when it is destroyed, so those of abandoned jobs are kept
/// here until they are done, and at the latest until the process ends.
std::vector<std::shared_future<void>> jobs;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

bool IsDone(const std::shared_future<void>& job) {
    return job.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

}  // namespace

void MainThread::Post(std::function<void()> call) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(call));
}

void MainThread::RunPosted() {
    for (const auto& call : TakePosted()) {
        try {
            call();
        } catch (const std::exception& error) {
            Console::LogException(error);
        }
    }
}

void MainThread::DropPosted() {
    TakePosted();
}

Task<> detail::RunJob(std::function<void()> job, CancellationToken token) {
    ThrowIfCancelled(token);
    std::erase_if(jobs, IsDone);
    const std::shared_future<void> running =
        jobs.emplace_back(std::async(std::launch::async, std::move(job)));
    if (Engine::Current().GetHost().IsSimulated()) running.wait();
    co_await NextFrame(token);
    while (!IsDone(running)) co_await NextFrame(token);
}

}  // namespace brightmere
