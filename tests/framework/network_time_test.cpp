/*
 * Runs TimeCenter and WebRequest through the real curl client against a loopback server, where the
 * path of a request selects the answer. Two kinds of waiting must be kept apart: RunSeconds moves
 * the host's clock and so brings on time-outs, while AwaitServer spends real time with that clock
 * at rest. Ask hands the sources over in an environment variable and starts a cycle.
 */
#include <cstdlib>

#include "engine/platform/curl_http_client.h"
#include "engine/platform/preferences.h"
#include "framework/time/time_center.h"
#include "framework/time/web_request.h"
#include "tests/support/engine_test.h"
#include "tests/support/loopback_server.h"

namespace brightmere::testing {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;

/// Five minutes ahead of the host's clock.
constexpr DateTime ServerTime = std::chrono::local_days{2026y / 3 / 2} + 10h + 5min;

std::optional<std::string> Respond(const std::string& request) {
    // Looks in the request line alone, up to the first carriage return. A missing path gives npos,
    // which is not less than that position.
    const auto asks = [&](const char* path) { return request.find(path) < request.find('\r'); };
    const auto dated = [](const std::string& date) {
        // The header name is in lower case here and capitalised in /fail, as header names have no
        // fixed case.
        return "HTTP/1.1 200 OK\r\ndate: " + date + "\r\n\r\nhi";
    };
    // No answer at all, so the request stays open until it times out or is stopped.
    if (asks("/stall")) return std::nullopt;
    if (asks("/fail")) return "HTTP/1.1 500 Oops\r\nDate: Mon, 02 Mar 2026 10:00:00 GMT\r\n\r\nerror 500";
    if (asks("/undated")) return "HTTP/1.1 200 OK\r\n\r\n";
    // There is no 31 February, so parsing has to fail. The date of /future parses but is refused
    // as a server time.
    if (asks("/garbled")) return dated("Mon, 31 Feb 2026 10:00:00 GMT");
    if (asks("/future")) return dated("Thu, 02 Mar 2028 10:00:00 GMT");
    return dated("Mon, 02 Mar 2026 10:05:00 GMT");
}

class NetworkTimeTest : public EngineTest {
public:
    NetworkTimeTest() { host.http = std::make_unique<CurlHttpClient>(); }

    TimeCenter& Ask(const std::vector<std::string>& paths) const {
        std::string sources;
        for (const std::string& path : paths) sources += server.Url(path) + ",";
        // Set before Init, which starts the requests; the 1 overwrites the value of an earlier
        // call. An empty list leaves an empty text, which means no sources.
        setenv("BRIGHTMERE_TIME_SOURCES", sources.c_str(), 1);
        TimeCenter::Instance().Init();
        return TimeCenter::Instance();
    }

    /// Frames in which the host's clock stands still, so that a slow machine causes no time-out.
    void AwaitServer(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!condition()) {
            // A failed ASSERT leaves this function alone; the calling test goes on.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(1ms);
            engine->RunFrame(0);
        }
    }

    void AwaitCycle() {
        AwaitServer([] { return !TimeCenter::Instance().IsRequesting(); });
    }

    LoopbackServer server{Respond};
};

TEST_F(NetworkTimeTest, AStalledSourceIsLeftAfterThreeTriesAndTheNextOneSetsTheClock) {
    TimeCenter& center = Ask({"/stall", "/good"});
    for (size_t tries = 1; tries <= 3; ++tries) {
        // The request must have reached the server before the clock moves, so that the three
        // seconds below time out this very try.
        AwaitServer([&] { return server.Requests().size() == tries; });
        EXPECT_EQ(center.UTCNow(), center.LocalUtcNow());
        RunSeconds(3);
    }
    AwaitCycle();
    EXPECT_EQ(center.UTCNow(), ServerTime);
    EXPECT_TRUE(center.IsServerTimeGreaterLocalTime());

    // After a server time is known, setting the host's clock back has no effect: the time advances
    // by the two seconds that passed. The second Init asks nothing, so the count stays at three
    // stalled tries and one good one.
    host.startedAt -= days{3};
    center.Init();
    RunSeconds(2);
    EXPECT_EQ(center.UTCNow(), ServerTime + 2s);
    EXPECT_THAT(server.Requests(), SizeIs(4));
}

TEST_F(NetworkTimeTest, EachBadSourceGetsThreeTriesAndThenTheCycleEnds) {
    // An odd last part makes this a test version, which is needed for the messages counted below.
    options.version = "1.0.1";
    RestartEngine();
    const TimeCenter& center = Ask({"/fail", "/undated", "/garbled", "/future"});
    AwaitCycle();
    EXPECT_THAT(server.Requests(), SizeIs(12));
    EXPECT_EQ(CountLogged("request fail[ServerError]"), 3);
    EXPECT_EQ(CountLogged("time parse fail"), 3);
    EXPECT_EQ(CountLogged("Invalid server time: 2028-03-02"), 3);
    // Once all four sources have failed, the current one is the first again.
    EXPECT_EQ(center.CurrentTimeSource(), server.Url("/fail"));
    EXPECT_FALSE(center.IsNetworkTime());
}

TEST_F(NetworkTimeTest, NothingIsAskedWithoutSourcesOrWithoutANetwork) {
    EXPECT_FALSE(Ask({}).IsRequesting());
    RestartEngine();
    host.reachability = Reachability::NotReachable;
    EXPECT_FALSE(Ask({"/good"}).IsRequesting());
    EXPECT_FALSE(TimeCenter::Instance().IsTimeValid());
}

TEST_F(NetworkTimeTest, TheBootTimeShowsAClockThatWasSetBackEvenAfterMonthsOfUptime) {
    host.uptimeAtStart = days{60};
    Ask({"/good"});
    AwaitCycle();
    RestartEngine();
    // Start-up time is the server time less the uptime, and it is still known after the restart.
    EXPECT_EQ(TimeCenter::SystemStartupTime(), ServerTime - days{60});

    // The host runs five minutes behind the server. Four minutes forward leave it 60 s behind,
    // which is accepted; one second back makes 61 s, which is not.
    host.startedAt += 4min;
    EXPECT_TRUE(TimeCenter::Instance().IsTimeValid());
    host.startedAt -= 1s;
    EXPECT_FALSE(TimeCenter::Instance().IsTimeValid());
    Preferences::SetString(TimeCenter::SystemStartupTimeKey, "damaged");
    EXPECT_FALSE(TimeCenter::Instance().IsTimeValid());
}

TEST_F(NetworkTimeTest, ARequestReportsOnceAfterItsPassesAndNeverAfterAStop) {
    std::vector<std::string> reports;
    const auto make = [&](const std::string& path) {
        return std::make_shared<WebRequest>(
            server.Url(path), HttpForm{{"a", "1"}}, [&](const std::string& body) { reports.push_back(body); },
            [&](const std::string& error) { reports.push_back("failed: " + error); }, nullptr);
    };
    const auto failing = make("/fail");
    // The number is the total of passes, not of extra ones: the server sees two requests, and a
    // single failure is reported.
    failing->SetErrorReSendNum(2);
    failing->Start();
    AwaitServer([&] { return reports.size() == 1; });
    EXPECT_THAT(server.Requests(), ElementsAre(StartsWith("POST"), EndsWith("a=1")));

    // No pointer is kept, yet the answer arrives: a started request stays alive without its maker.
    make("/good")->Start();
    AwaitServer([&] { return reports.size() == 2; });

    const auto stopped = make("/stall");
    stopped->SetTimeOut(1);
    stopped->Start();
    stopped->Stop();
    // This one has no time-out set, so it too is silent through the 60 seconds.
    make("/stall")->Start();
    RunSeconds(60);
    EXPECT_THAT(reports, ElementsAre("failed: error 500", "hi"));
}

TEST(HttpDate, ReadsTheThreeFormsWhole) {
    for (const char* text :
         {"Mon, 02 Mar 2026 10:05:00 GMT", "Monday, 02-Mar-26 10:05:00 GMT", "Mon Mar  2 10:05:00 2026"}) {
        EXPECT_EQ(ParseHttpDate(text), ServerTime) << text;
    }
    // Text that is cut short, has an hour of 25 or goes on after the date is refused as a whole.
    for (const char* text :
         {"", "Mon, 02 Mar 2026", "Mon, 02 Mar 2026 25:05:00 GMT", "Mon Mar  2 10:05:00 2026 x"}) {
        EXPECT_EQ(ParseHttpDate(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace brightmere::testing
