// Links taken apart and put together. The readers take any bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/types.h"

namespace brightmere::sdk {

struct Url {
    /// Absent unless `text` is an absolute URL.
    static std::optional<Url> Parse(const std::string& text);

    /// These keep the letter case and the escapes that they were written with.
    std::string scheme;
    std::string host;
    std::string query;
};

/// The names and values of a query, decoded as form data; of two equal names the first counts. Absent when an
/// escape is malformed.
std::optional<TextMap> DecodeQuery(std::string_view query);
/// The lenient reading: nothing is decoded, a piece without exactly one "=" is skipped, and of two equal
/// names the last counts.
TextMap ParseQueryString(std::string_view query);

/// Percent escapes, but a blank becomes "+".
std::string EscapeFormData(std::string_view text);
std::string FileUrl(std::string_view absolutePath);

}  // namespace brightmere::sdk
