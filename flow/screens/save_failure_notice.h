// Tells the player when the preferences cannot be written. Play goes on and every move fails to save again,
// so the notice is repeated only now and then. A file found damaged on a save, and set aside, is told of once
// the loading is over, in a dialog.
#pragma once

#include "engine/scene/component.h"

namespace brightmere {

class SaveFailureNotice final : public Component {
public:
    void OnCreate() override;

private:
    static Task<> TellThenKeepQuiet();
    static Task<> TellOfTheFileSetAside();

    TaskHandle notice_;
    TaskHandle setAside_;
};

}  // namespace brightmere
