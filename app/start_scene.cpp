/*
 * Fills the current engine with what the game needs and puts its first scene in place. The
 * component registrations and the local services come first, so they are there when the layout is
 * instantiated.
 */
#include "app/start_scene.h"

#include "engine/assets/built_in_resources.h"
#include "engine/scene/layout.h"
#include "engine/ui/ui_components.h"
#include "flow/flow_setup.h"
#include "framework/framework_components.h"
#include "game/game_components.h"
#include "services/local/local_services.h"

namespace brightmere {

void StartGame() {
    RegisterUiComponents();
    RegisterFrameworkComponents();
    RegisterGameComponents();
    RegisterFlowComponents();
    services::InstallLocalServices();
    BuiltInResources::Current().Load<Layout>("StartScene")->Instantiate(nullptr);
}

}  // namespace brightmere
