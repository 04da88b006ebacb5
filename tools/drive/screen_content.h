// Reads the buttons, texts and ads off the screen, whichever layouts they belong to.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/drive/game_state.h"

namespace brightmere::drive {

std::vector<ButtonState> ButtonsOnScreen();
std::vector<std::string> TextsOnScreen();
/// The format of the full-screen ad.
std::optional<std::string> AdOnScreen();

}  // namespace brightmere::drive
