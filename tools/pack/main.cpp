// brightmere-pack: turns the sources in GameRes/ into the asset package and the built-in resources.

#include <cstdlib>
#include <exception>

#include <fmt/format.h>

#include "tools/pack/package/resources.h"

int main(int argc, char** argv) try {
    if (argc != 4) {
        fmt::print(stderr, "usage: brightmere-pack GAME_RES_DIR OUTPUT_DIR CACHE_DIR\n");
        return EXIT_FAILURE;
    }
    brightmere::pack::BuildResources({.gameRes = argv[1], .output = argv[2], .cache = argv[3]});
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "brightmere-pack: {}\n", error.what());
    return EXIT_FAILURE;
}
