#include "engine/runtime/time.h"
#include "tests/services/services_test.h"

namespace brightmere::testing {
namespace {

using namespace services;
using namespace std::chrono_literals;

using LocalServicesTest = ServicesTest;

TEST_F(LocalServicesTest, AnswersComeInALaterFrameAsTheScenarioSays) {
    // The failure count of 1 is used up by the first Subscribe, so the second succeeds. Both
    // answers take 2 seconds.
    StartServices(R"({"pushMessaging":{"delay":2,"fail":1},"consent":{"silent":true}})");
    std::vector<bool> answers;
    for (int i = 0; i < 2; ++i)
        local->pushMessaging.Subscribe("news", [&](bool succeeded) { answers.push_back(succeeded); });
    local->consent.RequestInfoUpdate([](const auto&) { ADD_FAILURE() << "a silent service answered"; });
    bool isChecked = false;
    local->mainAnalytics.CheckAndFixDependencies([&](DependencyStatus) { isChecked = true; });

    EXPECT_FALSE(isChecked);
    RunFrames();
    EXPECT_TRUE(isChecked);
    RunSeconds(1.9);
    EXPECT_THAT(answers, IsEmpty());
    // As under an ad.
    Application::SetCover(&SceneObject::Create("Cover"));
    // The total now passes 2 seconds, and the answers arrive in the order of the calls although a
    // cover is set.
    RunSeconds(0.2);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(LocalServicesTest, InstalledOnesEndWithTheEngineAndDropTheirAnswers) {
    InstallLocalServices();
    Call(&MainAnalytics::CheckAndFixDependencies, [](DependencyStatus) { ADD_FAILURE(); });
    // No frame has run since the call, so its answer is still pending and must be dropped with the
    // services.
    RestartEngine();
    RunFrames(2);
    EXPECT_EQ(Find<MainAnalytics>(), nullptr);
    // The journal is written out at the end, although no time was left for a regular write.
    EXPECT_GT(file_size(ServiceFile("journal.jsonl")), 0U);
}

TEST_F(LocalServicesTest, JournalIsWrittenLaterAndStaysBounded) {
    StartServices();
    const auto file = ServiceFile("journal.jsonl");
    local->mainAnalytics.LogEvent("won", {{"level", int64_t{3}}});
    EXPECT_FALSE(exists(file));
    RunSeconds(1.1);
    std::string line;
    std::getline(std::ifstream(file), line);
    // The entry carries the time of the call, not that of the write about a second later.
    EXPECT_EQ(line, R"({"time":"2026-03-02T10:00:00Z","service":"mainAnalytics","call":"LogEvent",)"
                    R"("name":"won","params":{"level":3}})");

    for (int i = 0; i < 25; ++i) local->mainAnalytics.SetUserId(std::string(100'000, 'x'));
    // This entry alone exceeds the limit, since its JSON comes on top of the MaxFileBytes
    // characters. Neither file may grow past the limit because of it.
    local->mainAnalytics.SetUserId(std::string(Journal::MaxFileBytes, 'x'));
    EXPECT_EQ(file_size(file), line.size() + 1) << "not even a burst is written inside the call";
    local.reset();
    EXPECT_LE(file_size(file), Journal::MaxFileBytes);
    EXPECT_LE(file_size(ServiceFile("journal.previous.jsonl")), Journal::MaxFileBytes);
}

TEST_F(LocalServicesTest, IdsAreMadeOnceAndDiffer) {
    const auto startAndReadIds = [&] {
        StartServices();
        local->secondAnalytics.Init({});
        local->attribution.Init("key", "app", {});
        return std::pair(local->secondAnalytics.DistinctId(), local->attribution.UserId());
    };
    const auto first = startAndReadIds();
    EXPECT_NE(first.first, first.second);
    local.reset();
    // With another seed, newly made ids would differ, so equal ones must have been read back from
    // storage.
    host.seed = 2;
    RestartEngine();
    EXPECT_EQ(startAndReadIds(), first);
}

TEST_F(LocalServicesTest, RemoteValuesCountOnceActivatedAndOutliveTheRun) {
    WriteServiceFile("remote_config.json", R"({"cap":5,"rules":[{"id":"a"}]})");
    StartServices();
    local->remoteConfig.SetDefaults({{"cap", 1}}, [] {});
    local->remoteConfig.Fetch([](TaskOutcome) {});
    RunFrames();
    // The file's 5 has been fetched but does not count before Activate, so the default still
    // shows.
    EXPECT_EQ(local->remoteConfig.GetValue("cap"), "1");
    local->remoteConfig.Activate([] {});
    EXPECT_EQ(local->remoteConfig.GetValue("cap"), "5");

    WriteServiceFile("remote_config.json", "{damaged");
    StartServices();
    local->remoteConfig.Fetch([](TaskOutcome) {});
    RunFrames();
    EXPECT_EQ(local->remoteConfig.Info().status, FetchInfo::Status::Failure);
    // The fetch of the damaged file failed, so this value comes from the run before. A list is
    // returned as its JSON text.
    EXPECT_EQ(local->remoteConfig.GetValue("rules"), R"([{"id":"a"}])");
}

TEST_F(LocalServicesTest, NotificationsThatFellDueBetweenRunsArriveOnce) {
    StartServices();
    const CalendarTime soon = Time::UtcNow() + 10s;
    local->notifications.Send({.title = "once", .fireTime = soon}, "channel");
    local->notifications.ScheduleRepeating({.title = "hourly", .fireTime = soon}, 1h);

    // The hourly one fell due six times meanwhile, from 10 s to 5 h 10 s, but is shown once. With
    // the single one that makes 2. Its next turn is at 6 h 10 s, so the second start shows
    // nothing.
    host.startedAt += 5h + 30min;
    for (const size_t expected : {2U, 0U}) {
        StartServices();
        local->notifications.Initialize({});
        RunSeconds(1);
        EXPECT_EQ(Calls("notifications", "Show").size(), expected);
    }
}

TEST_F(LocalServicesTest, DamagedFilesAreLoggedAndCountAsMissing) {
    WriteServiceFile("state.json", "[1,");
    // Each value has the wrong type and is treated as absent: no delay, no failure and no GDPR
    // region, so ads may be requested. Each fault is logged exactly once.
    StartServices(R"({"consent":{"gdpr":"yes","delay":"long","fail":[]},"device":7})");
    local->consent.RequestInfoUpdate([](const auto& error) { EXPECT_FALSE(error); });
    RunSeconds(1);
    EXPECT_TRUE(local->consent.CanRequestAds());
    for (const char* fault : {"state.json", "consent.gdpr", "consent.delay", "consent.fail", "device is not"})
        EXPECT_EQ(CountLogged(fault), 1) << fault;
}

}  // namespace
}  // namespace brightmere::testing
