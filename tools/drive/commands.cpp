/*
 * Reads one command a line, carries it out on the Player and writes one line of JSON back. Execute
 * has Parse look up the first word in Commands, whose entry reads its own arguments and returns an
 * Action; that Action runs only if no words are left over. A std::runtime_error from reading or
 * from playing becomes an answer with "ok" false, and Serve goes on to the next line.
 */
#include "tools/drive/commands.h"

#include <istream>
#include <limits>
#include <map>
#include <ostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/base/ascii.h"
#include "engine/platform/preference_store.h"
#include "services/value_text.h"
#include "tools/drive/answers.h"
#include "tools/drive/solver.h"

namespace brightmere::drive {
namespace {

/// Longer ones are taken for mistakes, since they would keep the tool busy for hours.
constexpr double LongestWaitSeconds = 7 * 24 * 3600;
// Player::Wheel runs a frame for each step, so this also bounds the frames one command can take.
constexpr int MostWheelSteps = 10000;
// Positions off the screen are allowed. Up to this size a float still holds whole pixels exactly.
constexpr float FarthestPx = 1e6f;
constexpr int AnyCount = std::numeric_limits<int>::max();

/// The words of one line, taken from the front.
class Words {
public:
    // Only a view is kept, so the line must outlive this object.
    explicit Words(std::string_view line) : rest_(line) {}

    bool AtEnd() const { return Trim(rest_).empty(); }

    std::string_view Next() {
        // With nothing but blanks left the search gives npos; the minimum turns that into the full
        // length, as removing more than there is would be undefined.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(Blanks), rest_.size()));
        const std::string_view word = rest_.substr(0, rest_.find_first_of(Blanks));
        // Just one blank after the word goes, and further ones stay for Rest: "text  hi" with two
        // blanks leaves " hi".
        rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
        return word;
    }

    template <class T>
    T Number(std::string_view name, T min, T max) {
        const std::optional<T> number = services::ParseNumber<T>(Next());
        if (!number || *number < min || *number > max)
            throw DriveError(fmt::format("{} must be a number from {} to {}", name, min, max));
        return *number;
    }

    int Finger() { return Number("ID", 0, AnyCount); }
    // Braces evaluate from left to right, so X is sure to be read before Y; the arguments of an
    // ordinary call have no such order.
    Vec2 Position() { return {Number("X", -FarthestPx, FarthestPx), Number("Y", -FarthestPx, FarthestPx)}; }
    /// The remainder of the line, blanks and all.
    std::string Rest() { return std::string(std::exchange(rest_, {})); }

private:
    static constexpr std::string_view Blanks = " \t";

    std::string_view rest_;
};

void Press(Player& player, std::string_view button) {
    // The state is read afresh, since earlier commands may have moved or covered the button.
    // CanClick also proves that FindButton is not null below.
    const GameState state = ReadGameState();
    if (!CanClick(state, button))
        throw DriveError(fmt::format("no button \"{}\" can be pressed now", button));
    player.Tap(FindButton(state, button)->at);
}

/// Reading a command's words gives its action, so that a line is checked whole before anything happens.
using Action = std::function<void(Player&, Json& answer)>;

// Each entry reads its words at once and captures the results by value, so the Action no longer
// needs the line. An error in the arguments is therefore thrown before the game is touched.
const std::map<std::string_view, Action (*)(Words&)> Commands{
    {"wait",
     [](Words& words) -> Action {
         const double seconds = words.Number("SECONDS", 0.0, LongestWaitSeconds);
         return [=](Player& player, Json&) { player.Wait(seconds); };
     }},
    {"tap",
     [](Words& words) -> Action {
         return [at = words.Position()](Player& player, Json&) { player.Tap(at); };
     }},
    {"press",
     [](Words& words) -> Action {
         return [name = std::string(words.Next())](Player& player, Json&) { Press(player, name); };
     }},
    {"down",
     [](Words& words) -> Action {
         const int finger = words.Finger();
         return [finger, at = words.Position()](Player& player, Json&) { player.Down(finger, at); };
     }},
    {"move",
     [](Words& words) -> Action {
         const int finger = words.Finger();
         return [finger, at = words.Position()](Player& player, Json&) { player.Move(finger, at); };
     }},
    {"up",
     [](Words& words) -> Action {
         return [finger = words.Finger()](Player& player, Json&) { player.Up(finger); };
     }},
    {"wheel",
     [](Words& words) -> Action {
         const Vec2 at = words.Position();
         const int steps = words.Number("STEPS", -MostWheelSteps, MostWheelSteps);
         return [=](Player& player, Json&) { player.Wheel(at, steps); };
     }},
    {"text",
     [](Words& words) -> Action {
         // Takes all that is left, so Parse finds no surplus words. Without any text the field is
         // set to an empty string.
         return [text = words.Rest()](Player& player, Json&) { player.EnterText(text); };
     }},
    {"pause", [](Words&) -> Action { return [](Player& player, Json&) { player.SetInBackground(true); }; }},
    {"resume", [](Words&) -> Action { return [](Player& player, Json&) { player.SetInBackground(false); }; }},
    {"state",
     [](Words&) -> Action { return [](Player&, Json& answer) { answer.update(ToJson(ReadGameState())); }; }},
    {"prefs",
     [](Words&) -> Action {
         return [](Player&, Json& answer) { answer["prefs"] = ToJson(Engine::Current().Store().Values()); };
     }},
    {"events",
     [](Words&) -> Action {
         // Taking empties the Player's list, so each event is answered once.
         return [](Player& player, Json& answer) { answer["events"] = ToJson(player.TakeEvents()); };
     }},
    {"shot",
     [](Words& words) -> Action {
         // Checked while reading, since Rest would accept an empty name.
         if (words.AtEnd()) throw DriveError("FILE is missing");
         return [file = words.Rest()](Player& player, Json&) { player.SaveScreenshot(Trim(file)); };
     }},
    {"solve",
     [](Words& words) -> Action {
         const int moves = words.AtEnd() ? AnyCount : words.Number("MOVES", 0, AnyCount);
         return [=](Player& player, Json& answer) { answer["won"] = Solve(player, moves); };
     }},
    {"next",
     [](Words&) -> Action {
         return [](Player&, Json& answer) {
             const auto board = ReadBoardState();
             const auto tap = board ? NextTap(*board) : std::nullopt;
             // Null stands both for no readable board and for no tap found; nothing is tapped
             // here.
             answer["tap"] = tap ? Json::array({tap->x, tap->y}) : Json();
         };
     }},
    {"quit", [](Words&) -> Action { return [](Player&, Json&) {}; }},
};

Action Parse(std::string_view line) {
    Words words(line);
    const std::string_view name = words.Next();
    const auto command = Commands.find(name);
    if (command == Commands.end()) throw DriveError(fmt::format("unknown command \"{}\"", name));
    // The entry consumes its own words, so whatever remains afterwards is surplus: "up 0 1" fails
    // without lifting finger 0.
    Action action = command->second(words);
    if (!words.AtEnd()) throw DriveError(fmt::format("too many words for \"{}\"", name));
    return action;
}

Json Execute(Player& player, std::string_view line) {
    try {
        Json answer{{"ok", true}};
        Parse(line)(player, answer);
        return answer;
    } catch (const std::runtime_error& error) {
        // A fresh object, so nothing that the failed Action had already put into the answer gets
        // out. Exceptions of other kinds pass through to main.
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace

void Serve(Player& player, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        // Lines that end in CR LF keep the CR after getline.
        if (line.ends_with('\r')) line.pop_back();
        // The compact form keeps an answer on one line. Invalid UTF-8 is replaced because dump
        // would otherwise throw, outside the try of Execute. The flush lets a script wait for this
        // answer before it sends more.
        answers << Execute(player, line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
                << std::flush;
        // Tested after answering, so "quit" gets its answer too. The whole line has to match:
        // "quit now" is answered with an error and the loop goes on.
        if (Trim(line) == "quit") return;
    }
}

}  // namespace brightmere::drive
