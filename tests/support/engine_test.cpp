/*
 * Builds an engine on a temporary data directory and drives it in the headless host's simulated
 * time. The console sink is set before the engine starts and cleared after it ends, so `log` also
 * holds the lines of starting and stopping. Tests then advance frames by hand, and a failed one
 * prints its log on the way out.
 */
#include "tests/support/engine_test.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace brightmere::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
    // `mkdtemp` writes the chosen name over the six X's, so it needs a writable string, and
    // `pattern` is the real path afterwards.
    std::string pattern = (fs::temp_directory_path() / "brightmere-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    path_ = pattern;
}

TempDir::~TempDir() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path MakeDeepFolder(const fs::path& base) {
    constexpr size_t PathBytes = 4000;
    // The system's limit on a name is 255 bytes.
    constexpr size_t NameBytes = 200;
    // Each step adds a slash and 200 bytes: a base of 40 bytes takes 19 steps to 3859, as a
    // twentieth would make 4060.
    fs::path deep = base;
    while (deep.native().size() + 1 + NameBytes <= PathBytes) deep /= std::string(NameBytes, 'd');
    fs::create_directories(deep);
    return deep;
}

fs::path BuiltResourceDir() {
    return BRIGHTMERE_RESOURCE_DIR;
}

EngineTest::EngineTest() : options{.dataDir = dataDir.Path(), .resourceDir = BuiltResourceDir()} {
    Console::SetSink([this](LogLevel, std::string_view line) { log.emplace_back(line); });
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine must end while the sink still works, and the sink must go before `log`, since it
    // captures `this`.
    engine.reset();
    Console::SetSink({});
    if (!HasFailure()) return;
    for (const std::string& line : log) std::cerr << "console: " << line << '\n';
}

void EngineTest::RestartEngine() {
    engine.reset();
    engine.emplace(host, options);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    const double deadline = host.RealTime() + maxSeconds;
    // The condition is tested before the clock, so one that holds already runs no frame, and one
    // met by the last frame still counts.
    while (!condition()) {
        if (host.RealTime() >= deadline) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::Tap(Vec2 screen) {
    engine->GetInput().FingerDown(0, screen);
    // The frame between down and up lets the engine see the press before the release.
    RunFrames();
    engine->GetInput().FingerUp(0);
    RunFrames();
}

SceneObject& EngineTest::MakeCanvas() {
    SceneObject& root = SceneObject::Create("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>();
    root.AddComponent<PointerRaycaster>();
    return root;
}

int EngineTest::CountLogged(std::string_view text) const {
    // A line counts once, however often it contains the text.
    const auto contains = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(log, contains));
}

}  // namespace brightmere::testing
