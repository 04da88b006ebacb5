/*
 * Owns the game's systems and drives them through each frame in a fixed order: clock, posted
 * calls, input, scene, tasks and tweens. Being in the background or under a cover both lead to one
 * paused state, which `RefreshPause` works out and the frame's steps consult. One engine at a time
 * is reachable through `Current`, from the end of its constructor to the end of its destructor.
 */
#include "engine/runtime/engine.h"

#include <algorithm>

#include "engine/assets/asset_system.h"
#include "engine/assets/built_in_resources.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/platform/localization.h"
#include "engine/platform/preference_store.h"
#include "engine/runtime/host.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task_scheduler.h"
#include "engine/tasks/threads.h"
#include "engine/tween/tween_system.h"

namespace brightmere {
namespace {

/// After a stall the game slows down instead of skipping its animations.
constexpr float LongestFrameSeconds = 1.0f / 3;

Engine* current = nullptr;

}  // namespace

Engine::Engine(Host& host, EngineOptions options)
    : host_(host),
      options_(std::move(options)),
      random_(host.RandomSeed()),
      store_(std::make_unique<PreferenceStore>(options_.dataDir)),
      tasks_(std::make_unique<TaskScheduler>()),
      tweens_(std::make_unique<TweenSystem>()),
      input_(std::make_unique<InputState>()),
      events_(std::make_unique<EventSystem>()),
      scene_(std::make_unique<Scene>()) {
    assert(!current && "only one engine runs at a time");
    current = this;
}

Engine::~Engine() {
    // Whatever ends here may still use the engine on its way out.
    scene_->DestroyAll();
    tasks_->StopAll();
    tweens_->DropAll();
    AssetSystem::Destroy();
    BuiltInResources::Unload();
    Localization::Unload();
    MainThread::DropPosted();
    // Comes after the teardown above, so that preferences changed on the way out are written too.
    store_->Flush();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::Exists() {
    return current != nullptr;
}

void Engine::RunFrame(float seconds) {
    if (inBackground_) return;
    RefreshPause();
    AdvanceClock(seconds);
    store_->CheckSyncs();
    MainThread::RunPosted();
    input_->BeginFrame();
    events_->Dispatch(*input_);
    scene_->Update(Cover());
    // `paused_` is read afresh at each step, since a cover set earlier in the frame pauses the
    // rest of it.
    if (!paused_) tasks_->Resume(FramePhase::Update);
    if (!paused_) tweens_->Step(clock_.deltaTime, clock_.unscaledDeltaTime);
    scene_->LateUpdate(Cover());
    if (!paused_) tasks_->Resume(FramePhase::EndOfFrame);
    scene_->FinishDestruction();
}

// Refreshes the pause itself, because `RunFrame` returns before doing so while in the background.
void Engine::SetInBackground(bool inBackground) {
    inBackground_ = inBackground;
    RefreshPause();
}

void Engine::SetCover(SceneObject* cover) {
    cover_ = cover;
    RefreshPause();
}

// With a `timeScale` of 2, a stall of 0.5 s counts as 1/3 s unscaled and 2/3 s scaled. While
// paused `unscaledDeltaTime` is still set, for what runs under the cover, but neither total
// advances.
void Engine::AdvanceClock(float seconds) {
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = std::min(seconds, LongestFrameSeconds);
    clock_.deltaTime = paused_ ? 0 : clock_.unscaledDeltaTime * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    if (!paused_) clock_.unscaledTime += clock_.unscaledDeltaTime;
}

void Engine::RefreshPause() {
    const bool paused = inBackground_ || cover_;
    // Going to the background while already covered changes nothing, so the scene is not told
    // twice.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) input_->CancelAll();
    scene_->NotifyPause(paused);
    // Flushed after the scene is told, so that what its components store on a pause is saved as
    // well.
    if (paused) store_->Flush();
}

}  // namespace brightmere
