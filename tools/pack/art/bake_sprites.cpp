// The art stage: gathers the drawings below Art/ and renders them on every core.
#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <thread>
#include <tuple>

#include <fmt/format.h>

#include "tools/pack/art/jewel_drawings.h"
#include "tools/pack/art/rasteriser.h"
#include "tools/pack/files.h"
#include "tools/pack/stages.h"

namespace brightmere::pack {

namespace fs = std::filesystem;

namespace {

// Compares whole path components: "Art/JewelsOld/a.svg" is not below "Art/Jewels", although the
// text begins alike.
bool IsBelow(const fs::path& file, const fs::path& folder) {
    return std::ranges::mismatch(folder, file).in1 == folder.end();
}

/// Sorted by name.
std::vector<Drawing> GatherDrawings(const fs::path& gameRes) {
    const fs::path templateDir = gameRes / "Art" / "Jewels";
    std::vector<Drawing> drawings;
    if (fs::exists(templateDir)) drawings = JewelDrawings(templateDir, gameRes / "palette.json");
    for (const fs::path& file : FilesBelow(gameRes / "Art", ".svg")) {
        // The templates are left out, as they hold placeholders and have become drawings above.
        if (!IsBelow(file, templateDir)) drawings.push_back({file.stem().string(), file, ReadFile(file)});
    }

    // Puts equal names side by side for the search below; the file breaks ties, so a clash is
    // reported the same way each time.
    std::ranges::sort(drawings, {},
                      [](const Drawing& drawing) { return std::tie(drawing.name, drawing.file); });
    if (const auto twin = std::ranges::adjacent_find(drawings, {}, &Drawing::name); twin != drawings.end()) {
        throw PackError(fmt::format("{}: the name \"{}\" is taken by {}", twin[1].file.string(), twin->name,
                                    twin->file.string()));
    }
    return drawings;
}

/// Calls `work` with every index below `count`, and passes on an exception that it throws.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each `next++` hands out an index once, so a slow drawing holds up one worker while
            // the others carry on.
            for (size_t index = next++; index < count; index = next++) work(index);
        });
    }
    // `get` rethrows what a worker threw. The futures of `std::async` wait when they are
    // destroyed, so the other workers end before `next` goes away.
    for (auto& worker : workers) worker.get();
}

}  // namespace

// Declares every sprite first, so a refused declaration stops the stage before anything is
// rendered and `sprites` has its final length. The workers then write only to the pictures of
// their own index, which is the same in both lists.
std::vector<BakedSprite> BakeSprites(const fs::path& gameRes, const fs::path& cacheDir) {
    const std::vector<Drawing> drawings = GatherDrawings(gameRes);
    std::vector<BakedSprite> sprites;
    for (const Drawing& drawing : drawings) {
        sprites.push_back(DeclaredSprite(drawing));
        sprites.back().builtIn = IsBelow(drawing.file, gameRes / "Art" / "BuiltIn");
    }
    ForEachInParallel(drawings.size(),
                      [&](size_t index) { Rasterise(drawings[index], sprites[index].pictures, cacheDir); });
    return sprites;
}

}  // namespace brightmere::pack
