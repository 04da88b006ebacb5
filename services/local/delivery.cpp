#include "services/local/delivery.h"

#include "engine/runtime/time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/threads.h"

namespace brightmere::services {

/// A paused application gives a component no frames but still runs posted calls, so for the length of a
/// pause the pump posts itself from frame to frame.
class Delivery::Pump final : public Component {
public:
    void OnUpdate() override {
        if (delivery) delivery->PostDue();
    }

    void OnApplicationPause(bool paused) override {
        pause_.Reset();
        if (paused) PumpWhilePaused();
    }

    Handle<Delivery> delivery;

private:
    void PumpWhilePaused() {
        OnUpdate();
        MainThread::Post([this, pause = Handle<Scope>(pause_)] {
            if (pause) PumpWhilePaused();
        });
    }

    Scope pause_;
};

Delivery::Delivery() : pumpObject_(SceneObject::Create("ServiceDelivery")) {
    pumpObject_->AddComponent<Pump>().delivery = this;
}

Delivery::~Delivery() {
    if (pumpObject_) pumpObject_->Destroy();
}

void Delivery::After(double seconds, std::function<void()> call) {
    if (seconds > 0) {
        waiting_.emplace(Time::RealtimeSinceStartup() + seconds, std::move(call));
    } else {
        Post(std::move(call));
    }
}

void Delivery::Post(std::function<void()> call) {
    MainThread::Post([self = Handle<Delivery>(this), call = std::move(call)] {
        if (self) call();
    });
}

void Delivery::PostDue() {
    while (!waiting_.empty() && waiting_.begin()->first <= Time::RealtimeSinceStartup()) {
        Post(std::move(waiting_.extract(waiting_.begin()).mapped()));
    }
}

}  // namespace brightmere::services
