// Draws the current scene with SDL, in two steps that can be timed apart: building the batches, which is
// the engine's work, and submitting them, which is the driver's.
#pragma once

#include <cstdint>
#include <optional>

#include <SDL_render.h>

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"

namespace brightmere {

class Renderer {
public:
    /// `target` must outlive this object.
    explicit Renderer(SDL_Renderer& target) : target_(&target), atlas_(target) {}

    /// False while the last frame that was built still shows the scene as it is.
    bool IsStale() const;
    /// Makes the frame stale, as when the window has been uncovered or resized.
    void Invalidate() { builtRevision_.reset(); }

    /// Flattens the scene for that part of the target. The list is valid until the next call.
    const DrawList& Build(const SDL_Rect& viewport);
    /// Clears the target and draws the frame that was built last, without presenting it.
    void Submit() const;

private:
    SDL_Renderer* target_;
    Atlas atlas_;
    DrawList list_;
    SDL_Rect viewport_{};
    /// Absent when the next frame must be drawn whatever the scene says.
    std::optional<uint64_t> builtRevision_;
};

}  // namespace brightmere
