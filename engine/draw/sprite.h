// A picture with a native size, stored at several resolutions.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/geometry.h"

namespace brightmere {

/// Nine-slice border widths in canvas units.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// One resolution of a sprite. It stays compressed until it is first drawn.
struct SpritePicture {
    int width = 0;
    int height = 0;
    std::string png;
};

class Sprite final : public Asset {
public:
    /// `pictures` go from the largest to the smallest, and there is at least one.
    Sprite(std::string name, Vec2 size, SpriteBorder border, std::vector<SpritePicture> pictures)
        : Asset(std::move(name)), size_(size), border_(border), pictures_(std::move(pictures)) {}

    /// In canvas units.
    Vec2 Size() const { return size_; }
    const SpriteBorder& Border() const { return border_; }
    const std::vector<SpritePicture>& Pictures() const { return pictures_; }
    /// Unique in the run.
    uint32_t Serial() const { return serial_; }

private:
    static inline std::atomic<uint32_t> lastSerial_ = 0;

    uint32_t serial_ = ++lastSerial_;
    Vec2 size_;
    SpriteBorder border_;
    std::vector<SpritePicture> pictures_;
};

using SpriteRef = std::shared_ptr<Sprite>;

}  // namespace brightmere
