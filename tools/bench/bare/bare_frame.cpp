/*
 * Stores a frame as the raw bytes of its size, vertices, indices and batches, and reads them back
 * in that same order. The texture pointers in a loaded frame are stale, so `MakeTextures` has to
 * replace them before `Draw` uses them.
 */
#include "tools/bench/bare/bare_frame.h"

#include <fstream>
#include <map>

namespace brightmere::bench {
namespace {

template <class T>
void Read(std::istream& in, T& value) {
    in.read(reinterpret_cast<char*>(&value), sizeof value);
}

template <class T>
void Read(std::istream& in, std::vector<T>& values) {
    // The count comes first, so the vector has its full size before the bytes are read into it.
    size_t count = 0;
    Read(in, count);
    values.resize(count);
    in.read(reinterpret_cast<char*>(values.data()), count * sizeof(T));
}

template <class T>
void Write(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
}

// Overload resolution prefers this to the plain `Write` for vectors, whose own bytes would be mere
// pointers. Three ints take 8 bytes of count and 12 of data where `size_t` has 8 bytes.
template <class T>
void Write(std::ostream& out, const std::vector<T>& values) {
    Write(out, values.size());
    out.write(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

}  // namespace

BareFrame BareFrame::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // If opening has failed, this call throws at once; later a file that is too short does.
    in.exceptions(std::ios::failbit | std::ios::badbit);
    BareFrame frame;
    Read(in, frame.size);
    Read(in, frame.vertices);
    Read(in, frame.indices);
    Read(in, frame.batches);
    return frame;
}

void BareFrame::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out.exceptions(std::ios::failbit | std::ios::badbit);
    Write(out, size);
    Write(out, vertices);
    Write(out, indices);
    Write(out, batches);
    // Closing here lets a failed final flush throw, which the stream's destructor would swallow.
    out.close();
}

void BareFrame::MakeTextures(SDL_Renderer& renderer) {
    std::map<SDL_Texture*, SDL_Texture*> standIns;
    for (Batch& batch : batches) {
        SDL_Texture*& standIn = standIns[batch.texture];
        if (!standIn) {
            standIn = SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                        batch.textureSize.x, batch.textureSize.y);
            SDL_SetTextureScaleMode(standIn, SDL_ScaleModeLinear);
        }
        batch.texture = standIn;
    }
}

void BareFrame::Draw(SDL_Renderer& renderer) const {
    SDL_RenderClear(&renderer);
    for (const Batch& batch : batches) {
        // The blend mode belongs to the texture, and batches that share one may differ in it, so
        // it is set for each batch.
        SDL_SetTextureBlendMode(batch.texture, batch.blend);
        // Indices count from the start of the frame's vertices, so each batch passes the whole
        // array and picks its own range of indices.
        SDL_RenderGeometry(&renderer, batch.texture, vertices.data(), static_cast<int>(vertices.size()),
                           &indices[batch.firstIndex], batch.indexCount);
    }
}

}  // namespace brightmere::bench
