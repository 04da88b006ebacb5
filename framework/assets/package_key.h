// The one byte that the packer and the game both combine with every byte of a bundle. It keeps the
// package from being browsed by accident; it is not a secret and protects nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>

namespace brightmere {

constexpr uint8_t PackageKey = 0x6B;

/// Obfuscates plain bytes, and gives obfuscated ones back.
inline void ApplyPackageKey(std::span<char> bytes) {
    // Eight at a time: the music alone is millions of bytes.
    constexpr uint64_t WideKey = 0x0101010101010101U * PackageKey;
    char* at = bytes.data();
    char* const end = at + bytes.size();
    for (uint64_t word = 0; end - at >= int{sizeof word}; at += sizeof word) {
        std::memcpy(&word, at, sizeof word);
        word ^= WideKey;
        std::memcpy(at, &word, sizeof word);
    }
    for (; at != end; ++at) *at = static_cast<char>(*at ^ PackageKey);
}

}  // namespace brightmere
