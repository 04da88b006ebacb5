/*
 * Keeps rendered pictures in a folder and starts the converter only for those that are not there
 * yet. `Rasterise` works out each picture's file name, `Render` makes a missing file by way of
 * temporary ones, and `Run` waits for the converter to end.
 */
#include "tools/pack/art/rasteriser.h"

#include <functional>
#include <system_error>
#include <vector>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/pack/files.h"

namespace brightmere::pack {

namespace fs = std::filesystem;

namespace {

/// Runs a program from the PATH, without a shell, and tells whether it succeeded.
bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // The pointers lead into `command` itself, so its words must stay in place until the program
    // has started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ)) {
        throw PackError(
            fmt::format("{} cannot be started: {}", command[0], std::generic_category().message(error)));
    }
    int status = 0;
    // An end by a signal counts as failure too.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Render(const Drawing& drawing, const BakedSprite::Picture& picture, const fs::path& png) {
    // The picture takes its name only once it is whole, so an interrupted build cannot spoil the cache.
    const std::string source = fmt::format("{}.{}.svg", png.string(), getpid());
    // The process id keeps two builds apart, and staying in the folder of `png` lets a plain
    // rename finish the job.
    const std::string partial = source + ".part";
    WriteFile(source, drawing.svg);
    const bool rendered = Run({"rsvg-convert", fmt::format("--width={}", picture.width),
                               fmt::format("--height={}", picture.height), "--output=" + partial, source});
    // Comes before the check, so a failed rendering does not leave it behind.
    fs::remove(source);
    if (!rendered) throw PackError(fmt::format("{}: cannot be rendered", drawing.file.string()));
    fs::rename(partial, png);
}

}  // namespace

void Rasterise(const Drawing& drawing, std::span<BakedSprite::Picture> pictures, const fs::path& cacheDir) {
    const size_t hash = std::hash<std::string>{}(drawing.svg);
    for (BakedSprite::Picture& picture : pictures) {
        // The name holds the hash of the text and the size, so an edited drawing misses its old
        // pictures.
        const fs::path png =
            cacheDir / fmt::format("{}-{:016x}-{}x{}.png", drawing.name, hash, picture.width, picture.height);
        if (!fs::exists(png)) Render(drawing, picture, png);
        picture.png = ReadFile(png);
    }
}

}  // namespace brightmere::pack
