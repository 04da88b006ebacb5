#include "app/start_scene.h"

#include "engine/ui/ui_components.h"
#include "services/local/local_services.h"

namespace brightmere {

void StartGame() {
    RegisterUiComponents();
    services::InstallLocalServices();
}

}  // namespace brightmere
