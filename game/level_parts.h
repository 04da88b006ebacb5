// What a level on screen is made of. The level manager owns one set for as long as the game screen lasts.
#pragma once

#include "game/board/board_hints.h"
#include "game/board/live_board.h"
#include "game/moves/jewel_flights.h"
#include "game/tray/buffer_tray.h"
#include "game/tray/tray_compactor.h"
#include "game/tray/tray_unlocker.h"
#include "game/win/color_progress.h"

namespace brightmere {

struct LevelParts {
    LevelParts(const BoardAssets& assets, SceneObject& poolRoot, BoardLayers layers);

    /// Ends every flight, animation and wait of this attempt, and forgets its colours.
    void Halt();
    /// Replaces all jewels with those of `rows`, and closes the tray to its first slots.
    void LayOutJewels(const LevelData::Rows& rows);
    void RefreshInitiallyCompleteColorsBufferUnlockRule();

    LiveBoard board;
    BufferTray tray;
    TrayUnlocker unlocker;
    BoardHints hints;
    JewelFlights flights;
    TrayCompactor compactor;
    ColorProgress colors;
};

}  // namespace brightmere
