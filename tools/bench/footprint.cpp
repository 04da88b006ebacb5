/*
 * Measures launch time and memory, with the game's play in child processes so that one measurement
 * leaves nothing behind in the next. For the bare program, a child first plays to the wanted
 * screen and saves its frame to a scratch file, whose path becomes the program's argument.
 */
#include "tools/bench/footprint.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "tools/bench/timed_play.h"
#include "tools/drive/solver.h"

namespace brightmere::bench {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Pair, measured, yardstick)

namespace {

/// Drawing every frame of every level would take hours; this often, each screen is still seen.
constexpr int MovesBetweenDrawings = 20;
constexpr double SuccessPopupSeconds = 8;

/// Writes the frame that the game shows after `play`, for the bare program.
Command BareProgramFor(const Profile& profile, const ScratchDir& dir, void (*play)(drive::Player&)) {
    // The command refers to a file in `dir`, so the directory must outlive each run of the
    // command.
    const std::filesystem::path file = dir.Path() / "frame";
    // The child hands its result over in the file, so it returns just a null.
    InChildProcess([&] {
        drive::Player player(profile.Options());
        play(player);
        DrawScreen(player).Save(file);
        return nullptr;
    });
    return {BRIGHTMERE_BARE_PROGRAM, file};
}

void WinLevel(drive::Player& player) {
    // As long as `Solve` returns false, play is entered again, so the function goes on only after
    // a solved level.
    do {
        EnterPlay(player);
        DrawScreen(player);
    } while (!drive::Solve(player, MovesBetweenDrawings));
    // `second` takes the values 0, 2, 4 and 6, which makes four waits with a drawing after each.
    for (int second = 0; second < SuccessPopupSeconds; second += 2) {
        player.Wait(2);
        DrawScreen(player);
    }
    player.TakeEvents();
}

}  // namespace

Pair TimeLaunch(int launches) {
    const Profile profile(std::nullopt);
    const ScratchDir dir;
    const Command bare = BareProgramFor(profile, dir, [](drive::Player& player) { player.RunFrames(); });
    const Command game{BRIGHTMERE_GAME_PROGRAM, "--data-dir", profile.Options().dataDir};

    // Starting from the largest double lets the first launch replace both; with no launches they
    // would stay there.
    Pair least{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    // The two programs take turns, so a busy spell of the machine tends to touch both.
    for (int i = 0; i < launches; ++i) {
        least.measured = std::min(least.measured, MillisecondsToFirstFrame(game));
        least.yardstick = std::min(least.yardstick, MillisecondsToFirstFrame(bare));
    }
    return least;
}

double BareMebibytes(int side) {
    const ScratchDir dir;
    return PeakMebibytesOf(BareProgramFor(Profile(Board{side}), dir, EnterPlay));
}

// A single process plays all levels from the first, so what they leave in memory adds up.
// `firstLevel` must lie between 1 and `lastLevel`, or the yardstick stays 0.
Pair MebibytesOverLevels(int firstLevel, int lastLevel) {
    const auto play = [&] {
        const Profile profile(std::nullopt);
        drive::Player player(profile.Options());
        Pair resident;
        for (int level = 1; level <= lastLevel; ++level) {
            WinLevel(player);
            if (level == firstLevel) resident.yardstick = ResidentMebibytes();
        }
        resident.measured = ResidentMebibytes();
        return resident;
    };
    return InChildProcess(play).get<Pair>();
}

}  // namespace brightmere::bench
