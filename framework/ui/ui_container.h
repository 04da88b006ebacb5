// The host of the full-screen screens, which are not popups: splash, home and game.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace brightmere {

/// Implemented by the component on the splash screen's root, which leaves in its own way.
class SplashScreen {
public:
    virtual ~SplashScreen() = default;

    /// Fades out and then destroys its object.
    virtual void Hide() = 0;
};

class UIContainer final : public Component {
public:
    /// Null until the host's first frame.
    static UIContainer* Instance();

    /// Replaces what is shown by the layout of that name, which appears beneath any screen still leaving.
    void LoadPanel(std::string_view panelName);

    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace brightmere
