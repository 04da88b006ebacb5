// The player whom the benchmarks play as, who has seen every tutorial, and the boards that are made for them.
#pragma once

#include <optional>

#include "game/data/grid_pos.h"
#include "tools/bench/processes.h"
#include "tools/drive/game_state.h"
#include "tools/drive/options.h"

namespace brightmere::bench {

/// How the jewels lie at the start. The picture is always a square of twelve colours: four blocks of an
/// eighth of it each above, and eight of a sixteenth below.
enum class Start {
    /// Each large block holds its neighbour's jewels, and the lower half is mixed cell by cell.
    Scrambled,
    /// The same, but the second block is empty, so that all of the first can fly there in one move.
    WithGap,
    /// Only two short runs are exchanged.
    NearlySolved,
};

struct Board {
    int side = 0;
    Start start = Start::Scrambled;

    /// The middle of one of the four large blocks, from 0.
    GridPos MiddleOfBlock(int block) const;
};

class Profile {
public:
    /// Plays `board` with every booster in stock, or else the shipped levels from the first.
    explicit Profile(std::optional<Board> board);

    const drive::Options& Options() const { return options_; }

private:
    ScratchDir dir_;
    drive::Options options_;
};

bool IsPlaying(const drive::GameState& state);
/// A button that leads on to the next level's play: past a popup, an ad or the home screen.
std::optional<Vec2> WayIntoPlay(const drive::GameState& state);

}  // namespace brightmere::bench
