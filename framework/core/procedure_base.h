// One stage of the application's life, or of a machine nested in such a stage.
#pragma once

#include <concepts>

#include "engine/base/state_machine.h"

namespace brightmere {

/// Made once and entered many times: its fields keep their values between visits.
class ProcedureBase : public StateNode {
public:
    StateMachine& Owner() const {
        assert(owner_ && "the procedure is in no machine");
        return *owner_;
    }

    /// This procedure is left and `T` entered inside the call.
    template <std::derived_from<ProcedureBase> T>
    void ChangeState() const {
        Owner().ChangeState<T>();
    }

    void OnCreate(StateMachine& machine) override { owner_ = &machine; }
    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate() override {}

private:
    StateMachine* owner_ = nullptr;
};

}  // namespace brightmere
