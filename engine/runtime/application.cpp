/*
 * Answers static calls by handing them to the running engine: facts come from its options, device
 * questions and links go to its host, and frame settings are written into its clock. Nothing is
 * kept here, so each call needs a current engine.
 */
#include "engine/runtime/application.h"

#include "engine/base/log.h"
#include "engine/runtime/engine.h"

namespace brightmere {

const std::string& Application::ProductName() {
    return Engine::Current().Options().productName;
}

const std::string& Application::Identifier() {
    return Engine::Current().Options().identifier;
}

const std::string& Application::Version() {
    return Engine::Current().Options().version;
}

const std::filesystem::path& Application::DataDir() {
    return Engine::Current().Options().dataDir;
}

const std::filesystem::path& Application::ResourceDir() {
    return Engine::Current().Options().resourceDir;
}

DeviceInfo Application::Device() {
    return Engine::Current().GetHost().Device();
}

Reachability Application::InternetReachability() {
    return Engine::Current().GetHost().InternetReachability();
}

// A link without a '?' is logged whole, since `find` then gives `npos` and `substr` runs to the
// end.
bool Application::OpenUrl(const std::string& url) {
    const bool isOpened = Engine::Current().GetHost().OpenUrl(url);
    // The query is left out, for that of a mail describes the player's device.
    if (!isOpened) Console::LogWarning("Cannot open " + url.substr(0, url.find('?')));
    return isOpened;
}

void Application::SetTargetFrameRate(int framesPerSecond) {
    assert(framesPerSecond > 0);
    Engine::Current().Clock().targetFrameRate = framesPerSecond;
}

void Application::SetVSyncCount(int count) {
    Engine::Current().Clock().vSyncCount = count;
}

void Application::SetQualityLevel(int level) {
    Engine::Current().Clock().qualityLevel = level;
}

bool Application::IsPaused() {
    return Engine::Current().IsPaused();
}

// Takes effect within the call: if this pauses the engine, input is cancelled, the scene told and
// the preferences flushed before it returns.
void Application::SetCover(SceneObject* cover) {
    Engine::Current().SetCover(cover);
}

}  // namespace brightmere
