// Tells the player when the preferences cannot be written. Play goes on and every move fails to save again,
// so the notice is repeated only now and then.
#pragma once

#include "engine/scene/component.h"

namespace brightmere {

class SaveFailureNotice final : public Component {
public:
    void OnCreate() override;

private:
    static Task<> TellThenKeepQuiet();

    TaskHandle notice_;
};

}  // namespace brightmere
