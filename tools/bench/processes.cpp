/*
 * Runs work in separate processes and reads what it costs in time, memory and processor time.
 * InChildProcess forks this process and gets the answer back as JSON through a scratch directory.
 * The functions that take a command spawn it and wait, either for the stop that the preloaded
 * probe raises or for its end. The rest read the figures of the calling process from /proc and the
 * process clock.
 */
#include "tools/bench/processes.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "tools/bench/stopwatch.h"

namespace brightmere::bench {
namespace {

namespace fs = std::filesystem;

constexpr double KibibytesPerMebibyte = 1024;

// Takes a copy, since posix_spawn wants pointers to writable characters. The first word has to be
// a path, as PATH is not searched. The child is not reaped here, so the caller must wait for it.
pid_t Launch(Command command) {
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    const ScopeExit release([&] { posix_spawn_file_actions_destroy(&quiet); });
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], &quiet, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command[0]);
    return child;
}

// `label` includes the colon; stod skips the blanks after it and stops at the unit, so "VmRSS:
// 20480 kB" gives 20.
double MebibytesInStatus(std::string_view label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) return std::stod(line.substr(label.size())) / KibibytesPerMebibyte;
    }
    throw std::runtime_error("the system does not tell how much memory is resident");
}

template <class T>
T FirstWordOf(const fs::path& file) {
    T word{};
    if (!(std::ifstream(file) >> word)) throw std::runtime_error("cannot read " + file.string());
    return word;
}

}  // namespace

ScratchDir::ScratchDir() {
    std::string path = "/var/tmp/brightmere-bench-XXXXXX";
    // mkdtemp writes the name it chose over the six X's, so `path` is right just after this.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    path_ = path;
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

nlohmann::json InChildProcess(const std::function<nlohmann::json()>& work) {
    const ScratchDir scratch;
    const fs::path answer = scratch.Path() / "answer.json";
    // Text still in the buffers would be copied into the child and could come out twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        try {
            Console::SetSink([](LogLevel, std::string_view) {});
            // The unnamed stream closes at the end of this statement, so the answer is on file
            // before _exit. _exit runs no destructors; otherwise the child's copy of `scratch`
            // would remove the directory before the parent has read it.
            std::ofstream(answer) << work();
            _exit(EXIT_SUCCESS);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(EXIT_FAILURE);
        }
    }
    // Stays -1 if fork fails, so the test below covers that as well as a bad exit code and a
    // signal.
    int status = -1;
    if (child > 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("a measurement failed");
    return nlohmann::json::parse(std::ifstream(answer));
}

double MillisecondsToFirstFrame(const Command& command) {
    // Launch passes on `environ`, so the child inherits the probe from here.
    setenv("LD_PRELOAD", BRIGHTMERE_FIRST_FRAME_PROBE, /*replace=*/1);
    const ScopeExit restore([] { unsetenv("LD_PRELOAD"); });
    pid_t child = 0;
    int status = 0;
    const double milliseconds = MillisecondsOf([&] {
        child = Launch(command);
        // WUNTRACED makes the wait return at a stop too, and so the time ends with the first
        // presented frame.
        waitpid(child, &status, WUNTRACED);
    });
    if (!WIFSTOPPED(status)) throw std::runtime_error(command[0] + " ended without showing a frame");
    // A child that ended by itself was reaped above; a stopped one still has to be killed and
    // waited for.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return milliseconds;
}

double PeakMebibytesOf(const Command& command) {
    int status = -1;
    rusage usage{};
    // wait4 gives the usage of this one child, with ru_maxrss in KiB on Linux.
    wait4(Launch(command), &status, 0, &usage);
    if (status != 0) throw std::runtime_error(command[0] + " failed");
    return static_cast<double>(usage.ru_maxrss) / KibibytesPerMebibyte;
}

double ResidentMebibytes() {
    return MebibytesInStatus("VmRSS:");
}

double PeakMebibytes() {
    // The kernel keeps this mark itself, so a peak that has passed still shows.
    return MebibytesInStatus("VmHWM:");
}

double ProcessorSecondsWithoutSound() {
    // The whole less the sound, and not a sum, so that threads which have ended still count.
    timespec whole{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &whole);
    auto used = std::chrono::seconds{whole.tv_sec} + std::chrono::nanoseconds{whole.tv_nsec};
    for (const fs::path& thread : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::ifstream(thread / "comm") >> name;
        // The first number in schedstat is the thread's running time in nanoseconds. If the
        // process used 3 s and the sound thread 0.5 s of them, 2.5 is left.
        if (name.starts_with("SDLAudio"))
            used -= std::chrono::nanoseconds{FirstWordOf<int64_t>(thread / "schedstat")};
    }
    return std::chrono::duration<double>(used).count();
}

}  // namespace brightmere::bench
