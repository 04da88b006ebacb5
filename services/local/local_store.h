// The folder of the local services: the JSON files that a person puts there, and the one in which the
// services remember things from run to run.
#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "services/value.h"

namespace brightmere::services {

class LocalStore {
public:
    /// Creates the folder when it is missing.
    explicit LocalStore(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }
    /// Empty when the file is missing. Absent, and logged, when it does not hold a JSON object.
    std::optional<Dictionary> ReadObject(std::string_view fileName) const;

    /// Null when nothing is kept under that name.
    const Value& Kept(std::string_view name) const { return kept_.Get(name); }
    /// Writes the file at once when the value is new, so it suits what seldom changes.
    void Keep(std::string_view name, Value value);
    /// Sixteen digits, drawn on first use and kept.
    std::string KeptId(std::string_view name);

private:
    std::filesystem::path folder_;
    Dictionary kept_;
    /// Apart from the game's numbers, which must not depend on whether ids had to be drawn in this run.
    std::mt19937_64 idSource_;
};

}  // namespace brightmere::services
