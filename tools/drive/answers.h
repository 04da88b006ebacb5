// The JSON in which scripts get what they ask for.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/preference_file.h"
#include "tools/drive/game_state.h"
#include "tools/drive/player.h"

namespace brightmere::drive {

using Json = nlohmann::ordered_json;

Json ToJson(const GameState& state);
Json ToJson(const PreferenceMap& preferences);
Json ToJson(const std::vector<AnalyticsEvent>& events);

}  // namespace brightmere::drive
