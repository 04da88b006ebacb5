// Hands the callbacks of the local services to a later frame, also while an ad covers the application.
#pragma once

#include <functional>
#include <map>

#include "engine/base/object.h"

namespace brightmere {
class SceneObject;
}

namespace brightmere::services {

/// Calls that are still waiting when it ends are dropped.
class Delivery final : public Object {
public:
    Delivery();
    ~Delivery() override;

    /// At the start of the next frame, or of the first one after `seconds` of real time. Calls that are due
    /// together keep their order.
    void After(double seconds, std::function<void()> call);

private:
    class Pump;

    void Post(std::function<void()> call);
    void PostDue();

    std::multimap<double, std::function<void()>> waiting_;
    Handle<SceneObject> pumpObject_;
};

}  // namespace brightmere::services
