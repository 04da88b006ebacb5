// What a window of another program shows, read from its X display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace brightmere::testing {

/// The pixels as 0xRRGGBB, row by row from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    double ShareOf(const std::function<bool(uint32_t)>& isWanted) const;
    /// False when it cannot be written.
    bool SavePng(const std::filesystem::path& file) const;
};

/// Empty when the display or the window cannot be read.
Screenshot CaptureWindow(const std::string& display, unsigned long window);

}  // namespace brightmere::testing
