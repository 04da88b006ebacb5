// The yardstick: the quads of one frame, drawn by SDL alone. It shares no drawing code with the engine, so
// that whatever the engine adds shows against it.
#pragma once

#include <filesystem>
#include <vector>

#include <SDL_render.h>

namespace brightmere::bench {

struct BareFrame {
    struct Batch {
        /// Means nothing outside the process that made it, but tells the textures of a file apart.
        SDL_Texture* texture = nullptr;
        SDL_Point textureSize{};
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// The file is for the programs of one build only. Both throw `std::ios::failure`.
    static BareFrame Load(const std::filesystem::path& file);
    void Save(const std::filesystem::path& file) const;

    /// Gives a loaded frame blank textures of the right sizes, which end with `renderer`.
    void MakeTextures(SDL_Renderer& renderer);
    /// Clears the target and draws, without presenting.
    void Draw(SDL_Renderer& renderer) const;

    SDL_Point size{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace brightmere::bench
