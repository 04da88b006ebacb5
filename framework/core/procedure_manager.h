// Builds the application's state machine from the procedures that the start scene names, and runs it
// every frame. Their types must first be given to `Utility::Assembly::Register`.
#pragma once

#include <string>
#include <vector>

#include "framework/core/assembly.h"
#include "framework/core/mono_singleton.h"
#include "framework/core/procedure_base.h"

namespace brightmere {

/// The entrance is entered when the component is created, so in code set the names while its object is
/// still inactive.
class ProcedureManager final : public MonoSingleton<ProcedureManager> {
public:
    StateMachine& GameStateMachine() { return machine_; }
    /// Null before the entrance has run.
    ProcedureBase* CurrentNode() const { return static_cast<ProcedureBase*>(machine_.CurrentNode()); }

    template <std::derived_from<ProcedureBase> T>
    void ChangeState() {
        machine_.ChangeState<T>();
    }

    void BindFields(Fields& fields) override;
    void OnUpdate() override { machine_.Update(); }

    std::vector<std::string> availableProcedureTypeNames;
    std::string entranceProcedureTypeName;

private:
    void OnInit() override;
    bool InitProcedure();
    bool AddProcedure(const std::string& typeName);

    std::string entranceNodeName;
    StateMachine machine_{*this};
};

}  // namespace brightmere
