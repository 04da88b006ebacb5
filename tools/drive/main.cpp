// brightmere-drive: plays the game by commands on standard input. docs/drive.md describes them.
#include <iostream>
#include <string>
#include <vector>

#include "tools/drive/commands.h"
#include "tools/drive/player.h"

int main(int argc, char** argv) {
    using namespace brightmere::drive;
    Options options;
    try {
        options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const brightmere::UsageError& error) {
        std::cerr << "brightmere-drive: " << error.what() << '\n' << Usage << '\n';
        // Exit code 2 means a bad command line; a run that fails gives 1.
        return 2;
    }
    try {
        // Built inside the try, so that a failed start is reported too, and so that the Player is
        // destroyed before the message is written.
        Player player(options);
        Serve(player, std::cin, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "brightmere-drive: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
