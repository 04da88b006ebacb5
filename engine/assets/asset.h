// What can be loaded by an address. Assets are shared by `std::shared_ptr`.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace brightmere {

/// Names the file or the address that is missing or damaged.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

/// Text, or any other bytes.
class TextAsset final : public Asset {
public:
    TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Where a layout gets the assets that it names.
class AssetSource {
public:
    virtual ~AssetSource() = default;

    /// Never null: throws an `AssetError` instead.
    virtual std::shared_ptr<Asset> Require(std::string_view address) = 0;
};

}  // namespace brightmere
