#include "engine/assets/format/packed_sprite.h"

#include <cmath>

#include "engine/assets/format/binary.h"

namespace brightmere {
namespace {

constexpr uint32_t MaxPictureSidePx = 4096;
/// The signature, and the head of the chunk that begins with the picture's size.
constexpr std::string_view PngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};

float ReadLength(BinaryReader& reader) {
    const float length = reader.Float();
    if (!std::isfinite(length) || length < 0) reader.Fail("has an impossible size or border");
    return length;
}

uint32_t ReadPngNumber(BinaryReader& png) {
    uint32_t number = 0;
    for (const char byte : png.Bytes(sizeof number)) number = number << 8U | static_cast<uint8_t>(byte);
    return number;
}

/// The decoder sets aside as much memory as a chunk claims to hold, before it reads any of it. And it must
/// meet the closing chunk before the bytes end: a read past them is not reported to it, so it would go on
/// reading the last chunk again for ever.
void RequireWholeChunks(BinaryReader png) {
    constexpr size_t SignatureSize = 8;
    constexpr size_t ChecksumSize = 4;
    constexpr std::string_view ClosingChunk = "IEND";
    png.Bytes(SignatureSize);
    std::string_view type;
    while (png.Remaining() > 0) {
        const uint32_t length = ReadPngNumber(png);
        type = png.Bytes(ClosingChunk.size());
        png.Bytes(length + ChecksumSize);
    }
    if (type != ClosingChunk) png.Fail("has a picture that does not end where its bytes do");
}

int ReadPngSide(BinaryReader& png) {
    const uint32_t side = ReadPngNumber(png);
    if (side == 0 || side > MaxPictureSidePx) png.Fail("has a picture of an impossible size");
    return static_cast<int>(side);
}

/// The size is taken from the PNG itself, as that is what its decoder will allocate by.
SpritePicture ReadPicture(const std::string& name, std::string_view bytes) {
    BinaryReader png(name, bytes);
    png.Expect(PngStart, "has a picture that is not a PNG");
    RequireWholeChunks({name, bytes});
    return {ReadPngSide(png), ReadPngSide(png), std::string(bytes)};
}

}  // namespace

std::string PackSprite(const Sprite& sprite) {
    const auto [left, bottom, right, top] = sprite.Border();
    BinaryWriter writer;
    for (const float length : {sprite.Size().x, sprite.Size().y, left, bottom, right, top})
        writer.Float(length);
    for (const SpritePicture& picture : sprite.Pictures()) writer.Text(picture.png);
    return writer.Take();
}

SpriteRef UnpackSprite(const std::string& name, std::string_view bytes) {
    BinaryReader reader(name, bytes);
    const Vec2 size{ReadLength(reader), ReadLength(reader)};
    if (size.x == 0 || size.y == 0) reader.Fail("has no area");
    const SpriteBorder border{ReadLength(reader), ReadLength(reader), ReadLength(reader), ReadLength(reader)};

    std::vector<SpritePicture> pictures;
    while (reader.Remaining() > 0) pictures.push_back(ReadPicture(name, reader.Text()));
    if (pictures.empty()) reader.Fail("has no picture");
    return std::make_shared<Sprite>(name, size, border, std::move(pictures));
}

}  // namespace brightmere
