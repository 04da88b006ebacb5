// HTTP requests. They run off the main thread, and the caller polls for the answer.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brightmere {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    /// With a form the request is a POST, otherwise a GET.
    std::optional<HttpForm> form;
    std::optional<int> timeoutSeconds;
};

enum class HttpResult { Success, ConnectionError, ProtocolError, DataProcessingError };

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    std::string error;
    /// Names are capitalised word by word, however the server wrote them: "Date", "Content-Type".
    std::map<std::string, std::string> headers;
    std::string body;
};

/// A request in flight; destroying it aborts the request without waiting.
class HttpCall {
public:
    virtual ~HttpCall() = default;

    /// Absent until the request has ended.
    virtual std::optional<HttpResponse> Poll() = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// The host's client.
    static HttpClient& Current();

    virtual std::unique_ptr<HttpCall> Send(HttpRequest request) = 0;
};

}  // namespace brightmere
