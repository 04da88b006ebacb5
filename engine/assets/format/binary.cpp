/*
 * Reads by taking bytes off the front of a view, and writes by appending to a string. Numbers and
 * texts are all read through `BinaryReader::Bytes`, which holds the one bounds check.
 */
#include "engine/assets/format/binary.h"

#include <bit>
#include <cassert>
#include <cstring>
#include <limits>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/assets/asset.h"

namespace brightmere {

// `U32` copies bytes without swapping them, so another byte order would read and write a different
// format.
static_assert(std::endian::native == std::endian::little,
              "numbers and samples are stored as they lie in memory");

uint32_t Crc32(std::string_view bytes, uint32_t previous) {
    // An empty view may hold a null pointer, for which zlib returns its starting value and so
    // would lose `previous`.
    if (bytes.empty()) return previous;
    return static_cast<uint32_t>(
        crc32_z(previous, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void BinaryReader::Fail(std::string_view fault) const {
    throw AssetError(fmt::format("{}: {}", name_, fault));
}

std::string_view BinaryReader::Bytes(size_t count) {
    if (count > rest_.size()) Fail("is cut short");
    const std::string_view bytes = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return bytes;
}

uint32_t BinaryReader::U32() {
    uint32_t value = 0;
    // Copied because a number may lie at any address, aligned or not.
    std::memcpy(&value, Bytes(sizeof value).data(), sizeof value);
    return value;
}

float BinaryReader::Float() {
    // Any bit pattern passes, infinities and NaN too, so a caller that needs a finite number must
    // check.
    return std::bit_cast<float>(U32());
}

void BinaryReader::Expect(std::string_view bytes, std::string_view fault) {
    if (Bytes(bytes.size()) != bytes) Fail(fault);
}

void BinaryWriter::U32(uint32_t value) {
    Bytes({reinterpret_cast<const char*>(&value), sizeof value});
}

void BinaryWriter::Size(size_t size) {
    // A length takes 32 bits in the file, so nothing of 4 GiB or more may come here.
    assert(size <= std::numeric_limits<uint32_t>::max());
    U32(static_cast<uint32_t>(size));
}

void BinaryWriter::Float(float value) {
    U32(std::bit_cast<uint32_t>(value));
}

void BinaryWriter::Text(std::string_view text) {
    Size(text.size());
    Bytes(text);
}

}  // namespace brightmere
