// A GameRes folder of a test's own, which is removed with the object.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <unistd.h>

#include "tools/pack/files.h"

namespace brightmere::testing {

class ScratchGameRes {
public:
    ScratchGameRes() = default;
    ScratchGameRes(const ScratchGameRes&) = delete;
    ScratchGameRes& operator=(const ScratchGameRes&) = delete;
    ~ScratchGameRes() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::filesystem::path& file, std::string_view bytes) const {
        pack::WriteFile(path_ / file, bytes);
    }

private:
    std::filesystem::path path_ = ::testing::TempDir() + "brightmere_res_" + std::to_string(getpid());
};

}  // namespace brightmere::testing
