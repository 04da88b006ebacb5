// The real HTTP client. It speaks http and https only, checks certificates, and follows a few redirects.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <stop_token>
#include <vector>

#include "engine/platform/http.h"

namespace brightmere {

class CurlHttpClient final : public HttpClient {
public:
    /// A longer body ends the request with a data processing error.
    static constexpr size_t MaxBodyBytes = size_t{4} << 20U;

    CurlHttpClient();
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;
    /// Aborts the requests in flight.
    ~CurlHttpClient() override;

    std::unique_ptr<HttpCall> Send(HttpRequest request) override;

private:
    struct Worker {
        std::shared_future<HttpResponse> response;
        std::stop_source abort;
    };

    /// Whoever drops the last future of a thread waits for it; holding one here spares the calls that.
    std::vector<Worker> workers_;
};

}  // namespace brightmere
