// Watches a run from outside the saving code, and knows at each moment what the next start may find if the
// process dies now.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace brightmere::testing {

/// The level and the boosters must be kept from the moment they change. The settings and the board may be
/// found in any state that they have had since the last save point.
class SaveWitness {
public:
    /// Takes over the testimony that the run before has left in `file`, if any.
    explicit SaveWitness(std::filesystem::path file);

    /// For the start and after every step of the game. The first look at each thing throws
    /// `std::runtime_error` when the run before rules out what it finds.
    void Look();
    /// For each write to the database: what it holds may be found, even when no step of the game saw it.
    void SeeWritten();
    /// For the last moment of the process, which may be in the middle of a save.
    void Testify();

private:
    struct Board {
        std::string layout;
        int moves = 0;
        bool isAtRest = false;
    };

    static std::optional<Board> LiveBoard();
    void See(const std::string& thing, const std::string& state);
    void SeeKept(const std::string& thing, const std::string& state);
    void FollowBoard(const std::optional<Board>& board);

    std::filesystem::path file_;
    /// The states in which each thing may be found. One that has no entry may be found in any.
    std::map<std::string, std::set<std::string>> permitted_;
    std::set<std::string> seen_;
    std::optional<Board> board_;
    int level_ = 0;
    bool wasPaused_ = false;
};

}  // namespace brightmere::testing
