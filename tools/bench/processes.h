// The game keeps static state, so every measurement has a process of its own. Failures throw
// `std::runtime_error`.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace brightmere::bench {

/// A directory that is removed with all that is in it. It lies where files outlast a restart, since the
/// cost of a save includes the disk's.
class ScratchDir {
public:
    ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    ~ScratchDir();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Does `work` in a copy of this process, without the game's log, and gives its answer.
nlohmann::json InChildProcess(const std::function<nlohmann::json()>& work);

/// A program and its arguments.
using Command = std::vector<std::string>;

/// From the launch until the program has presented a frame; it is then killed.
double MillisecondsToFirstFrame(const Command& command);
/// The most that the program had resident, from its start to its end.
double PeakMebibytesOf(const Command& command);

/// Of this process.
double ResidentMebibytes();
double PeakMebibytes();
/// The processor time that the threads of this process have used, all but the one that mixes sound.
double ProcessorSecondsWithoutSound();

}  // namespace brightmere::bench
