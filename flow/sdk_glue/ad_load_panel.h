// An ad takes a moment to appear. This covers the screen meanwhile, so that no tap starts anything under it.
#pragma once

#include "framework/ui/ui_base.h"

namespace brightmere {

class AdLoadPanel final : public UIBase {
public:
    /// The ad pauses the application, and with it the timer that would close this panel.
    void OnApplicationPause(bool paused) override {
        if (!paused) CloseSelf();
    }
};

}  // namespace brightmere
