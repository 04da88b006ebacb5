// The engine of one run: it owns the scene and the services around it, and steps them frame by frame.
// Hosts and tools use this class; game code uses the static fronts (Time, Screen, Application, ...).
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace brightmere {

class EventSystem;
class Host;
class InputState;
class PreferenceStore;
class Scene;
class SceneObject;
class TaskScheduler;
class TweenSystem;

struct EngineOptions {
    std::string productName = "Brightmere";
    std::string identifier = "com.zoltamo.brightmere";
    std::string version = "1.0.0";
    /// Where the preferences and the local services keep their files; created when missing.
    std::filesystem::path dataDir;
    /// Holds the asset packages and, in "BuiltIn", the built-in resources.
    std::filesystem::path resourceDir;
    /// The screen as the game sees it, in pixels; fixed for the run.
    int screenWidth = 1080;
    int screenHeight = 1920;
    /// The whole screen when absent.
    std::optional<Rect> safeArea;
};

/// What the frames have counted so far, and what the game has asked of them.
struct FrameClock {
    int frameCount = 0;
    float timeScale = 1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    int targetFrameRate = 60;
    int vSyncCount = 1;
    int qualityLevel = 0;
};

/// At most one exists at a time. Throws `std::runtime_error` with a line for the user when it cannot
/// start: a `StartRefusal` when the data directory cannot be had, as when another copy of the game uses it.
class Engine {
public:
    Engine(Host& host, EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys the scene and flushes the preferences.
    ~Engine();

    static Engine& Current();
    static bool Exists();

    /// In order: the check of the preferences' syncs, posted calls, input, first-frame hooks, per-frame
    /// hooks, tasks, tweens, late hooks, end-of-frame tasks, destruction. Does nothing in the background.
    /// Drawing is the host's business.
    void RunFrame(float seconds);

    /// The application goes to the background or comes back.
    void SetInBackground(bool inBackground);
    /// See `Application::SetCover`.
    void SetCover(SceneObject* cover);
    SceneObject* Cover() const { return cover_.Get(); }
    bool IsPaused() const { return paused_; }

    Host& GetHost() const { return host_; }
    const EngineOptions& Options() const { return options_; }
    FrameClock& Clock() { return clock_; }
    std::mt19937_64& RandomSource() { return random_; }
    Scene& GetScene() const { return *scene_; }
    TaskScheduler& Tasks() const { return *tasks_; }
    TweenSystem& Tweens() const { return *tweens_; }
    InputState& GetInput() const { return *input_; }
    EventSystem& Events() const { return *events_; }
    PreferenceStore& Store() const { return *store_; }

private:
    void AdvanceClock(float seconds);
    void RefreshPause();

    Host& host_;
    EngineOptions options_;
    FrameClock clock_;
    std::mt19937_64 random_;
    std::unique_ptr<PreferenceStore> store_;
    std::unique_ptr<TaskScheduler> tasks_;
    std::unique_ptr<TweenSystem> tweens_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<Scene> scene_;
    Handle<SceneObject> cover_;
    bool inBackground_ = false;
    bool paused_ = false;
};

}  // namespace brightmere
