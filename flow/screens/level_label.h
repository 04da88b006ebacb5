// Names the level on the board in the game screen's header.
#pragma once

#include "engine/scene/component.h"

namespace brightmere {

/// Writes into the `Text` on its object. A win does not change it, although the stored level moves on.
class LevelLabel final : public Component {
public:
    void OnStart() override;

private:
    void Show(int level) const;
};

}  // namespace brightmere
