// The procedure of the home screen.
#pragma once

#include "framework/core/procedure_base.h"

namespace brightmere {

class HomeProcedure final : public ProcedureBase {
public:
    void OnEnter() override;
};

}  // namespace brightmere
