/*
 * Asks the screen container for the home panel on entering, and merely logs if there is no
 * container.
 */
#include "flow/procedures/home_procedure.h"

#include "engine/base/log.h"
#include "framework/ui/ui_container.h"

namespace brightmere {

void HomeProcedure::OnEnter() {
    if (UIContainer* screens = UIContainer::Instance()) screens->LoadPanel("HomePanel");
    Console::Log("HomeProcedure entered");
}

}  // namespace brightmere
