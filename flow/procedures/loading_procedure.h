// All that must be there before the first real screen: the package, the tables, a word to a player whose
// save was found damaged, and the player's acceptance of the privacy policy. A new player then goes straight
// into the first level, and any other one home.
#pragma once

#include "engine/tasks/task.h"
#include "framework/core/procedure_base.h"

namespace brightmere {

class LoadingProcedure final : public ProcedureBase {
public:
    void OnEnter() override;
    void OnUpdate() override;

private:
    void InitData();
    Task<> LoadTaskStart();
    Task<> LoadAssetPackage();
    Task<> LoadConfig();
    void LoadingComplete();
    void AskForPrivacy();
    void Leave() const;

    int totalProgress = 0;
    int loadedProgress = 0;
    /// What the bar shows, from 0 to 1.
    float smoothProgress = 0;
    bool loadAllCompleted = false;
};

}  // namespace brightmere
