// The language of scripts: a command a line, each answered by a line of JSON. docs/drive.md lists them.
#pragma once

#include <iosfwd>

namespace brightmere::drive {

class Player;

/// Until "quit" or the end of the input. A bad command is answered with an error, and changes nothing.
void Serve(Player& player, std::istream& commands, std::ostream& answers);

}  // namespace brightmere::drive
