// The first procedure: prepares the process, and hands over to loading at once.
#pragma once

#include "framework/core/procedure_base.h"

namespace brightmere {

class EntranceProcedure final : public ProcedureBase {
public:
    void OnEnter() override;

private:
    static void InitManager();
    static void InitSetting();
};

}  // namespace brightmere
