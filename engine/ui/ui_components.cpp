/*
 * Registers the component types of the engine's UI in a single call; nothing here finds types by
 * itself, so a further one has to be added to the list.
 */
#include "engine/ui/ui_components.h"

#include "engine/scene/layout.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "engine/ui/trail.h"

namespace brightmere {

void RegisterUiComponents() {
    ComponentRegistry::Register<Animator, Button, Canvas, CanvasGroup, CanvasScaler, Image, InputField,
                                LayoutGroup, PointerRaycaster, Text, Trail>();
}

}  // namespace brightmere
