// A file of the asset package, which reads as its plain bytes.
#pragma once

#include "engine/assets/format/byte_stream.h"
#include "framework/assets/package_key.h"

namespace brightmere {

class BundleStream final : public FileStream {
public:
    static constexpr uint8_t KEY = PackageKey;

    using FileStream::FileStream;

    size_t Read(std::span<char> buffer) override {
        const size_t count = FileStream::Read(buffer);
        ApplyPackageKey(buffer.first(count));
        return count;
    }
};

}  // namespace brightmere
