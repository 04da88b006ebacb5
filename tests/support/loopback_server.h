// A real HTTP server on the loopback interface, whose answers a test writes out itself.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace brightmere::testing {

class LoopbackServer {
public:
    /// From the whole text of a request to that of its answer, on the server's thread. Without an answer
    /// the connection stalls.
    using Respond = std::function<std::optional<std::string>(const std::string& request)>;

    explicit LoopbackServer(Respond respond);
    ~LoopbackServer();

    /// `path` begins with a slash.
    std::string Url(const std::string& path = "/") const;
    std::vector<std::string> Requests() const;

private:
    void Serve();

    Respond respond_;
    int listener_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace brightmere::testing
