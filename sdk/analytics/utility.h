// The JSON that crosses the app-log bridge.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/types.h"
#include "services/value_text.h"

namespace brightmere::sdk {

struct Utility {
    static std::string JSONStringFromDictionary(const Dictionary& dictionary) {
        return services::ToJson(dictionary);
    }
    static std::optional<Dictionary> dictionaryFromJSONString(std::string_view json) {
        return services::ParseJsonObject(json);
    }
    /// Null for text that does not parse.
    static Value objectFromJSONString(std::string_view json) {
        return services::ParseJson(json).value_or(Value());
    }
};

}  // namespace brightmere::sdk
