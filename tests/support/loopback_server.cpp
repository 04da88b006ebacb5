/*
 * Serves one connection at a time on a thread of its own: it reads a request, records it, asks
 * `respond_` for the answer and sends that. The mutex guards `requests_`, which the test's thread
 * reads while the server's thread appends. Destruction stops the accept loop, waits for the thread
 * and then gives up the socket.
 */
#include "tests/support/loopback_server.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brightmere::testing {
namespace {

std::string ReadRequest(int connection) {
    std::string request;
    // Reading byte by byte stops right behind the blank line, so the body is still in the socket
    // for the read below. A closed connection ends the loop too.
    for (char c = 0; !request.ends_with("\r\n\r\n") && recv(connection, &c, 1, 0) == 1;) request += c;
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const size_t header = request.find(LengthHeader);
    if (header == std::string::npos) return request;
    std::string body(std::stoul(request.substr(header + LengthHeader.size())), '\0');
    // `MSG_WAITALL` waits for the whole body, which may arrive in several pieces.
    if (!body.empty()) recv(connection, body.data(), body.size(), MSG_WAITALL);
    return request + body;
}

}  // namespace

LoopbackServer::LoopbackServer(Respond respond)
    : respond_(std::move(respond)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy in the environment must not get the requests.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, so the system picks a free one, and `getsockname` then writes it into
    // `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    port_ = ntohs(address.sin_port);
    // The thread starts last, once the listener and the port are ready.
    thread_ = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down makes the blocked `accept` fail, which ends `Serve`. The descriptor
    // is closed after the join, so the thread never uses a number that the system has given away
    // again.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Serve() {
    std::vector<int> stalled;
    for (int connection = 0; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        const std::string request = ReadRequest(connection);
        {
            // The lock is released before `respond_` runs, so a slow answer does not hold up
            // `Requests`.
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        if (const std::optional<std::string> answer = respond_(request)) {
            // With `MSG_NOSIGNAL` a client that has hung up causes an error here, not a SIGPIPE
            // that ends the process.
            send(connection, answer->data(), answer->size(), MSG_NOSIGNAL);
            close(connection);
        } else {
            // Kept open, so that the client goes on waiting, until the accept loop ends.
            stalled.push_back(connection);
        }
    }
    for (const int connection : stalled) close(connection);
}

}  // namespace brightmere::testing
