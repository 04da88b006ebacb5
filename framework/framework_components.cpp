/*
 * Registers nine framework components by type in a single call.
 */
#include "framework/framework_components.h"

#include "engine/scene/layout.h"
#include "framework/core/procedure_manager.h"
#include "framework/ui/button_touch_effect.h"
#include "framework/ui/fit_image_to_parent.h"
#include "framework/ui/message_toast.h"
#include "framework/ui/screen_adapter.h"
#include "framework/ui/text_link.h"
#include "framework/ui/ui_base.h"
#include "framework/ui/ui_container.h"

namespace brightmere {

void RegisterFrameworkComponents() {
    // DialogBackground has no include of its own name here; its declaration arrives through
    // another header, so an include that looks spare may be needed.
    ComponentRegistry::Register<ButtonTouchEffect, DialogBackground, FitImageToParent, MessageToast,
                                ProcedureManager, ScreenAdapter, TextLink, UIBase, UIContainer>();
}

}  // namespace brightmere
