/*
 * Decodes integers, texts and floats from a byte array, moving one shared position forward, so
 * values must be read in the order they were written.
 */
#include "framework/config/byte_buf.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

#include "engine/assets/asset.h"

namespace brightmere::cfg {

void ByteBuf::Fail(std::string_view fault) const {
    throw AssetError(fmt::format("{}: {}", name_, fault));
}

int ByteBuf::ReadInt() {
    constexpr int MaxFollowing = 4;
    const uint8_t first = ReadByte();
    // A first byte of 0x85 starts with a single one bit, so one byte follows. The mask 0x3F keeps
    // 5, and a next byte of 0x10 gives 5 * 256 + 16 = 1296.
    const int following = std::min(std::countl_one(first), MaxFollowing);
    // With four bytes following, what is kept of the first is shifted out again.
    uint32_t value = first & 0x7FU >> following;
    for (int i = 0; i < following; ++i) value = value << 8U | ReadByte();
    return static_cast<int>(value);
}

size_t ByteBuf::ReadCount() {
    const int count = ReadInt();
    // Assumes at least one byte per record, so a damaged count fails here before a caller sizes a
    // vector by it.
    if (count < 0 || static_cast<size_t>(count) > Remaining()) {
        Fail(fmt::format("claims {} records in {} bytes", count, Remaining()));
    }
    return static_cast<size_t>(count);
}

std::string ByteBuf::ReadString() {
    const auto length = static_cast<size_t>(std::max(ReadInt(), 0));
    if (length > Remaining())
        Fail(fmt::format("claims a text of {} bytes where {} are left", length, Remaining()));
    std::string text(bytes_.data() + position_, bytes_.data() + position_ + length);
    position_ += length;
    return text;
}

float ByteBuf::ReadFloat() {
    uint32_t bits = 0;
    // The lowest byte comes first whatever the machine's own order: 00 00 80 3F gives 0x3F800000,
    // which is 1.0.
    for (size_t i = 0; i < sizeof bits; ++i) bits |= uint32_t{ReadByte()} << (8 * i);
    return std::bit_cast<float>(bits);
}

uint8_t ByteBuf::ReadByte() {
    if (Remaining() == 0) Fail("is cut short");
    return bytes_[position_++];
}

}  // namespace brightmere::cfg
