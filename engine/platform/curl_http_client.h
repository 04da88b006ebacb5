// The real HTTP client. It speaks http and https only, checks certificates, and follows a few redirects.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/platform/http.h"

namespace brightmere {

class CurlHttpClient final : public HttpClient {
public:
    /// A longer body ends the request with a data processing error.
    static constexpr size_t MaxBodyBytes = size_t{4} << 20U;

    CurlHttpClient();

    std::unique_ptr<HttpCall> Send(HttpRequest request) override;
};

}  // namespace brightmere
