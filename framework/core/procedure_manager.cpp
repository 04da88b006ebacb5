/*
 * Turns the type names bound from the scene into state machine nodes, then runs the machine from
 * its entrance. The first name that fails ends the set-up, and the machine is not run.
 */
#include "framework/core/procedure_manager.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/scene/fields.h"

namespace brightmere {

void ProcedureManager::BindFields(Fields& fields) {
    fields("availableProcedureTypeNames", availableProcedureTypeNames);
    fields("entranceProcedureTypeName", entranceProcedureTypeName);
}

void ProcedureManager::OnInit() {
    if (!InitProcedure())
        Console::LogError("ProcedureManager init failed: no valid enabled procedure node found.");
}

bool ProcedureManager::InitProcedure() {
    for (const std::string& typeName : availableProcedureTypeNames) {
        if (!AddProcedure(typeName)) return false;
    }
    // Still empty if the entrance is not among the available names, as only `AddProcedure` sets
    // it.
    if (entranceNodeName.empty()) {
        Console::LogError(fmt::format("Can not run entrance node '{}'.", entranceProcedureTypeName));
        return false;
    }
    machine_.Run(entranceNodeName);
    return true;
}

bool ProcedureManager::AddProcedure(const std::string& typeName) {
    const Utility::Assembly::Type* type = Utility::Assembly::GetType(typeName);
    if (!type) {
        Console::LogError(fmt::format("Can not find procedure type '{}'.", typeName));
        return false;
    }
    std::unique_ptr<Object> instance = type->create();
    // The registry takes any `Object`, so this check must come before the static cast below. A
    // refused instance is freed by its `unique_ptr`.
    if (!dynamic_cast<ProcedureBase*>(instance.get())) {
        Console::LogError(fmt::format("Can not create procedure instance '{}'.", typeName));
        return false;
    }
    if (typeName == entranceProcedureTypeName) entranceNodeName = type->fullName;
    // Ownership passes to a pointer of another base type, hence the release.
    machine_.AddNode(std::unique_ptr<StateNode>(static_cast<ProcedureBase*>(instance.release())));
    return true;
}

}  // namespace brightmere
