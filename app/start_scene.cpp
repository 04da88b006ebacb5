#include "app/start_scene.h"

#include "engine/ui/ui_components.h"

namespace brightmere {

void StartGame() {
    RegisterUiComponents();
}

}  // namespace brightmere
