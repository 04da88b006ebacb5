// Keeps a failure in one analytics service, or in the game's parameter provider, from spreading.
#pragma once

#include <exception>

#include "engine/base/log.h"

namespace brightmere::sdk {

/// Runs `step`, and logs what it throws.
void Guarded(const auto& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Console::LogException(error);
    }
}

}  // namespace brightmere::sdk
