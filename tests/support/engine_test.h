// The fixture of every test that needs an engine: a headless host, an empty data directory, the built
// resources, and the console's lines.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/geometry.h"
#include "engine/runtime/engine.h"
#include "engine/scene/scene_object.h"
#include "hosts/headless/headless_host.h"

namespace brightmere::testing {

using namespace ::testing;

/// A new empty folder that is removed along with this object.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// A new folder below `base` whose path is about 4000 bytes long: far beyond what SQLite can name, and short
/// enough for the system to take the paths of the files that the game keeps in it.
std::filesystem::path MakeDeepFolder(const std::filesystem::path& base);

/// Where the build has put the package and the built-in resources.
std::filesystem::path BuiltResourceDir();

class EngineTest : public ::testing::Test {
public:
    EngineTest();
    ~EngineTest() override;

    /// A new engine on the same data directory, with whatever `options` and `host` hold now. Static state
    /// of the floors above is not reset.
    void RestartEngine();

    void RunFrames(int count = 1) { host.RunFrames(*engine, count); }
    void RunSeconds(double seconds) { host.RunSeconds(*engine, seconds); }
    /// False when `condition` still does not hold after that much simulated time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    /// A finger goes down for a frame and lifts, at screen pixels from the bottom left.
    void Tap(Vec2 screen);
    /// Writes the screen as a PNG, for a person to look at.
    void Shot(const std::filesystem::path& file) { host.SaveScreenshot(file); }

    /// A root canvas of the reference size that pointers can hit.
    static SceneObject& MakeCanvas();
    /// How many console lines so far contain `text`.
    int CountLogged(std::string_view text) const;

    TempDir dataDir;
    std::vector<std::string> log;
    HeadlessHost host;
    EngineOptions options;
    std::optional<Engine> engine;
};

}  // namespace brightmere::testing
