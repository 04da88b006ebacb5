/*
 * Registers the component types of the game and the jewel effect shader, and has to run before a
 * layout or a material asks for one of them.
 */
#include "game/game_components.h"

#include "engine/scene/layout.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/boosters/item_button.h"
#include "game/boosters/item_manager.h"
#include "game/fx/gem_block_fx_shader.h"
#include "game/fx/gem_block_fx_shared_time_driver.h"
#include "game/fx/jewel_block_trail_fx.h"
#include "game/fx/jewel_board_hint_idle_fx.h"
#include "game/game_controller.h"
#include "game/level_manager.h"

namespace brightmere {

void RegisterGameComponents() {
    // A new component type that layouts should be able to use has to be added to this list.
    ComponentRegistry::Register<LevelManager, GameController, ItemManager, ItemButton, GameCell, Jewel,
                                GemBlockFXSharedTimeDriver, JewelBlockTrailFx, JewelBoardHintIdleFx>();
    Shader::Register(GemBlockFXShader());
}

}  // namespace brightmere
