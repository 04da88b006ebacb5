// What a phone, its owner and the network would decide, set down in a file: one section of settings for
// each local service. docs/services.md lists them.
#pragma once

#include <string>
#include <string_view>

#include "services/value.h"

namespace brightmere::services {

/// A setting that is missing reads as the fallback; so does one of the wrong type, which is logged.
class Scenario {
public:
    Scenario() = default;
    explicit Scenario(const Dictionary& sections);

    bool Flag(std::string_view section, std::string_view key, bool fallback = false) const;
    double Number(std::string_view section, std::string_view key, double fallback = 0) const;
    std::string Text(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
    Dictionary Object(std::string_view section, std::string_view key) const;
    /// Of any type; null when missing.
    const Value& Get(std::string_view section, std::string_view key) const;

    void Set(std::string_view section, std::string_view key, Value value);

private:
    Dictionary sections_;
};

}  // namespace brightmere::services
