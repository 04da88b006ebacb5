// Facts about the running application and its device, and the few things it may ask of them.
#pragma once

#include <filesystem>
#include <string>

#include "engine/runtime/host.h"

namespace brightmere {

class SceneObject;

class Application {
public:
    static const std::string& ProductName();
    static const std::string& Identifier();
    static const std::string& Version();
    static const std::filesystem::path& DataDir();
    static const std::filesystem::path& ResourceDir();

    static DeviceInfo Device();
    static Reachability InternetReachability();
    static bool OpenUrl(const std::string& url);

    static void SetTargetFrameRate(int framesPerSecond);
    static void SetVSyncCount(int count);
    static void SetQualityLevel(int level);

    static bool IsPaused();
    /// Lets `cover` take the screen as another program would; null gives it back. The application counts
    /// as paused meanwhile: its clocks, tweens and tasks stand still, and only the components under the
    /// cover get frames (timed by `Time::UnscaledDeltaTime`) and input. Posted calls still arrive.
    static void SetCover(SceneObject* cover);
};

}  // namespace brightmere
