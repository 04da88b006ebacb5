// The ribbon behind a flying jewel.
#pragma once

#include "engine/scene/component.h"

namespace brightmere {

class Trail;

class JewelBlockTrailFx final : public Component {
public:
    /// Starts afresh, so that no ribbon reaches back to where the effect was last used.
    void PrepareForMove(float scale);
    void ClearForRecycle();

    void OnCreate() override;

private:
    Handle<Trail> _trail;
};

}  // namespace brightmere
