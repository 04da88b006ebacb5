// A frame flattened for SDL: quads in the pixels of the viewport, in runs that take one draw call each.
#pragma once

#include <array>
#include <span>
#include <vector>

#include <SDL_render.h>

namespace brightmere {

class DrawList {
public:
    /// Colours are premultiplied, so an alpha of 0 adds light and needs no batch of its own.
    using Corners = std::array<SDL_Vertex, 4>;

    struct Batch {
        SDL_Texture* texture = nullptr;
        /// Drawn without blending, which matters where the processor does the drawing.
        bool opaque = false;
        size_t firstQuad = 0;
        size_t quadCount = 0;

        SDL_BlendMode BlendMode() const;
    };

    /// Keeps the memory for the next frame.
    void Clear();
    void Add(SDL_Texture& texture, bool opaque, const Corners& corners) {
        if (batches_.empty() || batches_.back().texture != &texture || batches_.back().opaque != opaque) {
            batches_.push_back({&texture, opaque, quads_.size(), 0});
        }
        ++batches_.back().quadCount;
        quads_.push_back(corners);
    }

    std::span<const Corners> Quads() const { return quads_; }
    std::span<const Batch> Batches() const { return batches_; }
    size_t DrawCalls() const { return batches_.size(); }

    /// Draws into the current viewport of the renderer that the textures belong to.
    void Submit(SDL_Renderer& renderer) const;

private:
    std::vector<Corners> quads_;
    std::vector<Batch> batches_;
    /// The same for every frame, and only ever extended.
    mutable std::vector<int> indices_;
};

}  // namespace brightmere
