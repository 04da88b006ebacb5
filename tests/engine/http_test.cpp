/*
 * Runs the curl client against a server on this machine, whose answers `Respond` picks by path.
 * The tests cover redirects, forms, the kinds of failure, and dropping a request that gets no
 * answer.
 */
#include <chrono>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/curl_http_client.h"
#include "tests/support/loopback_server.h"

namespace brightmere::testing {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;

std::optional<std::string> Respond(const std::string& request) {
    const auto asks = [&](const std::string& path) {
        // The blanks around the path make it match as a whole in the request line, so "/moved"
        // does not match "/moved/x".
        return request.find(" " + path + " ") != std::string::npos;
    };
    if (asks("/stall")) return std::nullopt;
    if (asks("/missing")) return "HTTP/1.1 404 Not Found\r\n\r\ngone";
    if (asks("/huge")) return "HTTP/1.1 200 OK\r\n\r\n" + std::string(CurlHttpClient::MaxBodyBytes + 1, 'x');
    // `Old` must not show up in the final response, which has the headers of the last answer
    // alone.
    if (asks("/moved")) return "HTTP/1.1 302 Found\r\nLocation: /\r\nOld: 1\r\n\r\n";
    if (asks("/to-file")) return "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n";
    return "HTTP/1.1 200 OK\r\ncontent-TYPE: text/plain\r\n\r\nhello";
}

class HttpTest : public Test {
public:
    HttpResponse Fetch(HttpRequest request) {
        const auto call = client.Send(std::move(request));
        while (!call->Poll()) std::this_thread::sleep_for(1ms);
        return *call->Poll();
    }

    LoopbackServer server{Respond};
    // Declared after the server, so it is destroyed first, while the server is still up.
    CurlHttpClient client;
};

TEST_F(HttpTest, GetsThroughARedirectAndPostsAForm) {
    EXPECT_THAT(
        Fetch({server.Url("/moved")}),
        FieldsAre(HttpResult::Success, 200, "", ElementsAre(Pair("Content-Type", "text/plain")), "hello"));

    // A blank becomes %20 and an ampersand in a value %26, while an empty value keeps its equals
    // sign.
    Fetch({server.Url(), HttpForm{{"a b", "1&2"}, {"c", ""}}});
    EXPECT_THAT(server.Requests().back(), AllOf(StartsWith("POST / "), EndsWith("\r\n\r\na%20b=1%262&c=")));
}

TEST_F(HttpTest, TellsFailuresApart) {
    EXPECT_THAT(Fetch({server.Url("/missing")}),
                FieldsAre(HttpResult::ProtocolError, 404, HasSubstr("404"), _, "gone"));
    EXPECT_EQ(Fetch({server.Url("/huge")}).result, HttpResult::DataProcessingError);

    // A timeout, a redirect to a file and a file address all count as connection errors, with a
    // reason and no body.
    for (const std::string& url :
         {server.Url("/stall"), server.Url("/to-file"), std::string("file:///etc/passwd")}) {
        EXPECT_THAT(Fetch({.url = url, .timeoutSeconds = 1}),
                    FieldsAre(HttpResult::ConnectionError, _, Ne(""), _, ""))
            << url;
    }
}

TEST_F(HttpTest, AStalledRequestHoldsUpNeitherItsCallerNorTheExit) {
    auto own = std::make_unique<CurlHttpClient>();
    auto call = own->Send({server.Url("/stall")});
    while (server.Requests().empty()) std::this_thread::sleep_for(1ms);
    // The server has the request by now, so the call is truly under way.
    EXPECT_FALSE(call->Poll());

    const auto start = std::chrono::steady_clock::now();
    // Dropping the call and then the client has to end the transfer quickly, without waiting for
    // an answer that will not come.
    call.reset();
    own.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 900ms);
}

}  // namespace
}  // namespace brightmere::testing
