/*
 * Draws the recorded quads with one SDL_RenderGeometry call for each batch, in the order in which
 * the batches were begun, so that later ones cover earlier ones.
 */
#include "engine/draw/draw_list.h"

namespace brightmere {
namespace {

constexpr std::array QuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace

SDL_BlendMode DrawList::Batch::BlendMode() const {
    if (opaque) return SDL_BLENDMODE_NONE;
    // The result is the source plus the destination times one minus the source alpha. The source
    // is not multiplied by its alpha again, as the vertex colours already are.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

void DrawList::Clear() {
    quads_.clear();
    batches_.clear();
}

void DrawList::Submit(SDL_Renderer& renderer) const {
    // Indices count from a batch's own first vertex, so all batches read this list from its start.
    // Quad 1 yields 4, 5, 6, 4, 6, 7.
    for (size_t quad = indices_.size() / QuadIndices.size(); quad < quads_.size(); ++quad) {
        for (const int corner : QuadIndices) indices_.push_back(static_cast<int>(quad) * 4 + corner);
    }
    for (const Batch& batch : batches_) {
        SDL_SetTextureBlendMode(batch.texture, batch.BlendMode());
        SDL_RenderGeometry(&renderer, batch.texture, quads_[batch.firstQuad].data(),
                           static_cast<int>(batch.quadCount * 4), indices_.data(),
                           static_cast<int>(batch.quadCount * QuadIndices.size()));
    }
}

}  // namespace brightmere
