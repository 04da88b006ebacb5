// What a player is told when the game will not start: why, in the player's language, in place of the game.
#pragma once

#include <filesystem>

#include "engine/platform/localization.h"
#include "engine/platform/start_refusal.h"
#include "engine/runtime/host.h"
#include "hosts/desktop/notice_picture.h"

namespace brightmere {

/// In the language of `terms`; whatever they lack is said in English.
Notice NoticeOf(const StartRefusal& refusal, const Localization::Terms& terms);

/// The terms in the language that the game would have shown: the one chosen in the preferences of the refused
/// directory, when they can be read without disturbing a copy that holds them, else the device's. Empty when
/// the texts cannot be read.
Localization::Terms RefusalTerms(const std::filesystem::path& resourceDir, const StartRefusal& refusal,
                                 const DeviceInfo& device);

}  // namespace brightmere
