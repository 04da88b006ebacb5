// Advertising as a player meets it.
#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/platform/preferences.h"
#include "flow/sdk_glue/ad_controller.h"
#include "framework/data/data_key.h"
#include "framework/data/data_manager.h"
#include "sdk/ads/load_watch.h"
#include "sdk/ads/show_watch.h"
#include "sdk/analytics/analytics_preference.h"
#include "tests/play/play_test.h"
#include "tools/drive/solver.h"

namespace brightmere::testing {
namespace {

using drive::GameState;
using namespace std::chrono_literals;

class AdsInPlayTest : public PlayTest {
public:
    /// Puts a settings file where the local services look for it.
    void Arrange(const std::string& file, std::string_view json) const {
        // Called before the game is started in each test, so the services find the file when they
        // come up.
        std::filesystem::create_directories(options.dataDir / "services");
        std::ofstream(options.dataDir / "services" / file) << json;
    }

    /// As a player who has learnt the wand, and has none left.
    void StartWithoutWands(int level) {
        // With the unlock reward and the tutorial marked as done, neither stands between the
        // player and the button, and a count of zero makes the button offer a video.
        StartAtLevel(level, {{"BoosterUnlock_RewardClaimed_MagicWand", 1},
                             {"BoosterUseTutorial_Completed_MagicWand", 1},
                             {std::string(DataKey::ItemMagicWandCount), 0}});
    }

    /// Leaves the success popup for the next level; true when an interstitial came in between.
    bool NextLevelBeginsWithAd() {
        Click("SuccessPanel.NextLevelBtn");
        player->Wait(1.5);
        // Read before EnterGame, which takes the player on into the level.
        const bool hasAd = State().ad == "INTER";
        EnterGame();
        return hasAd;
    }

    /// At level 12, as a player who has learnt both the wand and the broom, and has none of either left.
    void StartWithoutBoosters() {
        StartAtLevel(12, {{"BoosterUnlock_RewardClaimed_MagicWand", 1},
                          {"BoosterUseTutorial_Completed_MagicWand", 1},
                          {"BoosterUnlock_RewardClaimed_Broom", 1},
                          {"BoosterUseTutorial_Completed_Broom", 1},
                          {std::string(DataKey::ItemMagicWandCount), 0},
                          {std::string(DataKey::ItemBroomCount), 0}});
    }

    // Spends the given seconds on a rewarded video and closes it. The button leads to a video
    // while no wand is left, so the count must be zero on entry. The result is the number of wands
    // now held, not the number gained.
    int WandsAfterVideoOf(double seconds) {
        Click("ItemButton.MagicWand");
        Await("a video", [](const GameState& state) { return state.ad == "REWARDED"; });
        player->Wait(seconds);
        Click("Ad.Close");
        player->Wait(1);
        EXPECT_THAT(State().popups, IsEmpty());
        return DataManager::GetBoosterCount(ItemType::MagicWand);
    }
};

TEST_F(AdsInPlayTest, BannerAndInterstitialsBeginAtLevelSixAndKeepTheirDistance) {
    StartWithoutWands(5);
    EXPECT_FALSE(State().banner);
    WinLevel();
    // Level 5 ends without an ad, and the banner is first seen on level 6. Winning level 6 hides
    // the banner on the success popup and brings the first interstitial.
    EXPECT_FALSE(NextLevelBeginsWithAd());
    EXPECT_TRUE(State().banner);
    Click("RateDialog.m_CloseBtn");

    WinLevel();
    EXPECT_FALSE(State().banner);
    EXPECT_TRUE(NextLevelBeginsWithAd());

    // However long a level takes to solve, the calendar says how long ago the ad closed.
    HeadlessHost& host = player->GetHost();
    const CalendarTime closed = host.Now();
    for (const auto sinceClose : {170s, 180s}) {
        WinLevel();
        // Shifts the clock so that Now() is exactly `closed` plus the wanted time: if 40 seconds
        // have passed, the first round adds 130. `closed` is read once the next level has begun, a
        // little after the real close, and 170 leaves room for that. The first round shows no ad,
        // so both rounds count from the same close.
        host.startedAt += closed + sinceClose - host.Now();
        EXPECT_EQ(NextLevelBeginsWithAd(), sinceClose == 180s);
    }
}

TEST_F(AdsInPlayTest, OnlyAWatchedVideoRefillsAnEmptyBooster) {
    StartWithoutWands(8);
    // Three seconds are too few to earn the wand and five are enough. The first video leaves the
    // count at zero, so the second starts from the same state.
    EXPECT_EQ(WandsAfterVideoOf(3), 0);
    EXPECT_EQ(WandsAfterVideoOf(5), 1);
}

struct Strategies {
    const char* remoteConfig;
    const char* interstitial;
    const char* rewarded;
};

class StrategiesInPlayTest : public AdsInPlayTest, public WithParamInterface<Strategies> {};

TEST_P(StrategiesInPlayTest, AreSwitchedOnByTheRemoteFileAndShowTheirAds) {
    Arrange("remote_config.json", GetParam().remoteConfig);
    StartWithoutWands(8);

    EXPECT_EQ(WandsAfterVideoOf(5), 1);
    // Asked for right after a video, and still shown: a rewarded video does not hold an
    // interstitial back.
    ASSERT_TRUE(AdController::ShowInterAd("LevelEnd", {}));
    Click("Ad.Close");
    EXPECT_THAT(TakeEvents("interstitial_ad_impression"), SizeIs(1));
    EXPECT_TRUE(
        sdk::AnalyticsPreference::HasSetUserProperty("interstitial_ad_version", GetParam().interstitial));
    EXPECT_TRUE(sdk::AnalyticsPreference::HasSetUserProperty("rewarded_ad_version", GetParam().rewarded));
}

// Four rows with an interstitial and a rewarded strategy each make the eight. An empty file
// selects csv7 and csv3, and the numbered settings replace one of those.
INSTANTIATE_TEST_SUITE_P(
    AllEight, StrategiesInPlayTest,
    Values(Strategies{R"({"ads_single_interstitial_test": true, "ads_single_rewarded_test": true})", "csv1",
                      "csv1"},
           Strategies{"{}", "csv7", "csv3"},
           Strategies{R"({"interstitial_logic_config": 2, "rewarded_ad_cs_config": 7})", "csv7.2", "csv7"},
           Strategies{R"({"interstitial_logic_config": 3, "rewarded_ad_cs_config": 8})", "csv7.3", "csv8"}));

/// The remote configuration of each rewarded strategy.
constexpr const char* EveryRewardedStrategy[] = {R"({"ads_single_rewarded_test": true})", "{}",
                                                 R"({"rewarded_ad_cs_config": 7})",
                                                 R"({"rewarded_ad_cs_config": 8})"};

/// Every full-screen ad appears this long after it is asked for, while the game runs on.
constexpr std::string_view SlowAds = R"({"ads": {"units": {"*": {"displayDelay": 6}}}})";

// Numbers are read as text as well, so callers that compare them convert them first.
std::string Text(const services::Dictionary& event, const std::string& parameter) {
    return event.Get(parameter).Text();
}

class SlowVideoInPlayTest : public AdsInPlayTest, public WithParamInterface<const char*> {};

TEST_P(SlowVideoInPlayTest, EarnsAsAPromptOneAndEndsOnce) {
    Arrange("remote_config.json", GetParam());
    Arrange("scenario.json", SlowAds);
    StartWithoutWands(8);
    EXPECT_EQ(WandsAfterVideoOf(5), 1);
    // Leaves time for a second ending, which would then show up in the counts below.
    player->Wait(6);

    const auto results = TakeEvents("ad_result");
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_EQ(Text(results[0], "ad_result"), "Success");
    const auto over = TakeEvents("reward_ad_over");
    ASSERT_THAT(over, SizeIs(1));
    // From the show call, so the wait for the ad counts too.
    EXPECT_THAT(std::stoi(Text(over[0], "impression_time")), AllOf(Gt(11'000), Lt(13'000)));
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::MagicWand), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRewarded, SlowVideoInPlayTest, ValuesIn(EveryRewardedStrategy));

TEST_F(AdsInPlayTest, ASlowInterstitialOfTheSingleUnitEndsOnce) {
    Arrange("remote_config.json", R"({"ads_single_interstitial_test": true})");
    Arrange("scenario.json", SlowAds);
    StartWithoutWands(8);
    WinLevel();
    // Discards the requests made so far, so that the count at the end covers just the reload.
    TakeEvents("ad_request");
    Click("SuccessPanel.NextLevelBtn");
    Await("the interstitial", [](const GameState& state) { return state.ad == "INTER"; });
    player->Wait(2);
    Click("Ad.Close");
    player->Wait(6);
    // The game has to have moved on to the next level once the ad is closed.
    EXPECT_EQ(State().stage, "GamePlayState");

    const auto shows = TakeEvents("interstitial_ad_show");
    ASSERT_THAT(shows, SizeIs(1));
    // The key ties the result and the impression to this very show; counting them alone would not
    // reveal a mix-up.
    const std::string key = Text(shows[0], "request_key");
    const auto results = TakeEvents("ad_result");
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_EQ(Text(results[0], "request_key"), key);
    const auto impressions = TakeEvents("interstitial_ad_impression");
    ASSERT_THAT(impressions, SizeIs(1));
    EXPECT_EQ(Text(impressions[0], "request_key"), key);
    // The other format may load as well, so the requests are narrowed to interstitials before they
    // are counted.
    EXPECT_THAT(
        TakeEvents("ad_request"),
        Contains(ResultOf([](const auto& event) { return Text(event, "ad_format"); }, "INTER")).Times(1))
        << "one reload after the close";
}

TEST_F(AdsInPlayTest, AVideoWatchedWhileTheSingleUnitInterstitialIsOnItsWayStartsNoCap) {
    Arrange("remote_config.json", R"({"ads_single_interstitial_test": true, "inter_ad_cd": 40})");
    // The first interstitial is slow, and then fails to display.
    Arrange("scenario.json", R"({"ads": {"units": {"local-interstitial":
        {"displayDelay": [20, 0], "failDisplay": [true, false]}}}})");
    StartWithoutWands(8);
    WinLevel();
    GoToNextLevel();
    // The video is watched and closed while the interstitial asked for by GoToNextLevel is still
    // on its way.
    EXPECT_EQ(WandsAfterVideoOf(6), 1);
    // Long enough for the interstitial to reach its 20 seconds and fail, yet short enough that a
    // cap of 40 seconds started by the video or by the failure would still be running at the next
    // request.
    player->Wait(20);
    std::vector<std::string> results;
    for (const services::Dictionary& result : TakeEvents("ad_result"))
        results.push_back(Text(result, "ad_format") + " " + Text(result, "ad_result"));
    EXPECT_THAT(results, UnorderedElementsAre("REWARDED Success", "INTER Failed"));

    EXPECT_TRUE(AdController::ShowInterAd("LevelEnd", {}))
        << "neither the video nor the failure started the cap";
    Await("the interstitial", [](const GameState& state) { return state.ad == "INTER"; });
}

class PluginInterstitialInPlayTest : public AdsInPlayTest, public WithParamInterface<const char*> {};

TEST_P(PluginInterstitialInPlayTest, ATripAwayBeforeTheSecondAppearsLeavesEachAdOneResult) {
    Arrange("remote_config.json", GetParam());
    Arrange("scenario.json", SlowAds);
    StartWithoutWands(8);
    HeadlessHost& host = player->GetHost();
    int answers = 0;
    for (int show = 0; show < 2; ++show) {
        // Just past the 180 seconds that have to lie between two interstitials, so the cap cannot
        // refuse the second show.
        host.startedAt += 181s;
        ASSERT_TRUE(AdController::ShowInterAd("LevelEnd", [&answers] { ++answers; }));
        // The second ad is asked for but needs six seconds to appear, so the trip to the
        // background starts and ends before it is on screen. Coming back must not be taken for the
        // close of that ad, nor of the first one.
        if (show == 1) {
            player->Wait(0.6);
            player->SetInBackground(true);
            player->Wait(2);
            player->SetInBackground(false);
        }
        Await("the interstitial", [](const GameState& state) { return state.ad == "INTER"; });
        player->Wait(2);
        Click("Ad.Close");
        player->Wait(1);
    }
    // The callback has run once for each show, neither skipped nor repeated by the trip.
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(State().ad);

    std::vector<std::string> shown;
    for (const services::Dictionary& show : TakeEvents("interstitial_ad_show"))
        shown.push_back(Text(show, "request_key"));
    std::vector<std::string> results;
    for (const services::Dictionary& result : TakeEvents("ad_result")) {
        if (Text(result, "ad_format") == "INTER") results.push_back(Text(result, "request_key"));
    }
    EXPECT_THAT(shown, SizeIs(2));
    // Compares the keys in order, so a result filed under the other ad's key fails even though the
    // count is right.
    EXPECT_EQ(results, shown) << "each ad's one result, under its own key";
}

INSTANTIATE_TEST_SUITE_P(EveryPluginInterstitial, PluginInterstitialInPlayTest,
                         Values("{}", R"({"interstitial_logic_config": 2})",
                                R"({"interstitial_logic_config": 3})"));

enum class Format { Rewarded, Interstitial };

// One strategy to run through the late cases; the name becomes part of the test's name.
struct LateAdRow {
    const char* name;
    const char* remoteConfig;
    Format format;
    /// It loads one unit, so every load can be counted.
    bool isSingleUnit;
};

/// A row, the seconds from the show call until the ad appears, and the seconds by which its close follows the
/// application's resume.
using LateAdCase = std::tuple<LateAdRow, double, double>;

class LateAdInPlayTest : public AdsInPlayTest, public WithParamInterface<LateAdCase> {
public:
    /// The values of the parameter, of the events of that name and format.
    std::vector<std::string> TakeOfFormat(std::string_view name, std::string_view format,
                                          const std::string& parameter = "ad_format") {
        // The events of the other format are taken too and dropped, so a test can ask for an event
        // name just once.
        std::vector<std::string> values;
        for (const services::Dictionary& event : TakeEvents(name)) {
            if (Text(event, "ad_format") == format) values.push_back(Text(event, parameter));
        }
        return values;
    }
};

TEST_P(LateAdInPlayTest, CountsWhenItComesAndClosesOnce) {
    const auto& [row, appearing, closing] = GetParam();
    const bool isVideo = row.format == Format::Rewarded;
    const std::string_view format = isVideo ? "REWARDED" : "INTER";
    Arrange("remote_config.json", row.remoteConfig);
    // Doubled braces are literal ones for fmt; the two single pairs take the delays.
    Arrange("scenario.json",
            fmt::format(R"({{"ads": {{"units": {{"*": {{"displayDelay": {}, "hiddenDelay": {}}}}}}}}})",
                        appearing, closing));
    StartWithoutWands(8);
    // An interstitial is met on the way out of a won level, a video from inside one.
    if (!isVideo) WinLevel();
    TakeEvents("ad_request");

    HeadlessHost& host = player->GetHost();
    Click(isVideo ? "ItemButton.MagicWand" : "SuccessPanel.NextLevelBtn");
    const CalendarTime askedAt = host.Now();
    // While the ad is on its way the player must be able to reach the board and make a move. For
    // an ad that appears at once there is no such time to test.
    if (appearing > 0) {
        Await("the play stage", [](const GameState& state) {
            return state.stage == "GamePlayState" && state.popups.empty() && state.board;
        });
        const int moves = State().board->moves;
        drive::Solve(*player, 1);
        EXPECT_EQ(State().board->moves, moves + 1) << "the game goes on while the ad is on its way";
    }
    // Waits until two seconds after the ad is due, less what the steps above have used: with a
    // delay of 40 and 15 seconds spent, 27 are left. Those steps have to finish within the delay
    // plus two seconds.
    player->Wait(appearing + 2 - std::chrono::duration<double>(host.Now() - askedAt).count());
    ASSERT_EQ(State().ad, format);
    player->Wait(6);
    Click("Ad.Close");
    // Goes past both the late report of the close and the limit of the watch that steps in when no
    // report comes, so a second ending by either route would be counted.
    player->Wait(closing + sdk::ShowWatchLimits::ClosingSeconds + 1);

    EXPECT_THAT(TakeOfFormat("ad_impression", format), SizeIs(1));
    // The single-unit interstitial takes a resume for the ad's close when it comes first; a close that
    // follows is then the same close again.
    const bool isClosedByTheResume = !isVideo && row.isSingleUnit && closing > 0;
    EXPECT_EQ(TakeOfFormat("ad_result", format, "ad_result"),
              isClosedByTheResume ? std::vector<std::string>() : std::vector<std::string>{"Success"});
    if (row.isSingleUnit) {
        // The request list was emptied before the show, so the one left is the load that follows
        // it.
        EXPECT_THAT(TakeOfFormat("ad_request", format), SizeIs(1)) << "one reload";
    }
    if (isVideo) {
        EXPECT_EQ(DataManager::GetBoosterCount(ItemType::MagicWand), 1);
        EXPECT_THAT(TakeEvents("reward_ad_over"), SizeIs(1));
    } else {
        EXPECT_THAT(TakeEvents("interstitial_ad_impression"), SizeIs(1));
        EXPECT_FALSE(AdController::ShowInterAd("LevelEnd", {})) << "the close has started the cap";
    }
    EXPECT_FALSE(State().ad);
}

constexpr LateAdRow LateAdRows[] = {
    {"Csv1Video", R"({"ads_single_rewarded_test": true})", Format::Rewarded, true},
    {"Csv3Video", "{}", Format::Rewarded, false},
    {"Csv7Video", R"({"rewarded_ad_cs_config": 7})", Format::Rewarded, false},
    {"Csv8Video", R"({"rewarded_ad_cs_config": 8})", Format::Rewarded, false},
    {"Csv1Interstitial", R"({"ads_single_interstitial_test": true})", Format::Interstitial, true},
    {"Csv7Interstitial", "{}", Format::Interstitial, false},
};

std::string NameOf(const TestParamInfo<LateAdCase>& lateAd) {
    const auto& [row, appearing, closing] = lateAd.param;
    // GoogleTest allows letters, digits and underscores in these names. The delays must therefore
    // stay whole numbers, which print without a dot.
    return fmt::format("{}AppearsAfter{}ClosesAfter{}", row.name, appearing, closing);
}

// Six rows, four delays before the ad and three after its close make 72 cases.
INSTANTIATE_TEST_SUITE_P(EveryLateness, LateAdInPlayTest,
                         Combine(ValuesIn(LateAdRows), Values(0.0, 6.0, 40.0, 60.0), Values(0.0, 6.0, 20.0)),
                         NameOf);

/// A strategy, and the seconds after the first request at which the second one is made.
class TwoLateVideosInPlayTest : public AdsInPlayTest,
                                public WithParamInterface<std::tuple<const char*, double>> {};

TEST_P(TwoLateVideosInPlayTest, EachEarnsTheBoosterThatItWasAskedFor) {
    const auto& [remoteConfig, secondAfter] = GetParam();
    Arrange("remote_config.json", remoteConfig);
    // The videos take 40 seconds to appear, so a second request after 10 seconds finds the first
    // still on its way.
    Arrange("scenario.json", R"({"ads": {"units": {"*": {"displayDelay": 40}}}})");
    StartWithoutBoosters();
    Click("ItemButton.MagicWand");
    player->Wait(secondAfter);
    Click("ItemButton.Broom");
    // The single unit has nothing else loaded while its first video is on its way, and refuses the second
    // request; the others show a video of another unit.
    const bool isRefused = std::string_view(remoteConfig).find("single") != std::string_view::npos &&
                           secondAfter < sdk::ShowWatchLimits::AppearingSeconds;
    // Counted before a video has appeared, so this is the number of shows that were accepted and
    // the number of closes to wait for.
    const int videos = static_cast<int>(TakeEvents("reward_ad_show").size());
    EXPECT_EQ(videos, isRefused ? 1 : 2);
    for (int video = 0; video < videos; ++video) {
        Await("a video", [](const GameState& state) { return state.ad == "REWARDED"; });
        player->Wait(6);
        Click("Ad.Close");
    }
    player->Wait(sdk::ShowWatchLimits::ClosingSeconds + 1);
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::MagicWand), 1);
    // The wand was asked for first, so a refusal costs the broom: one video leaves 0 brooms and
    // two leave 1.
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::Broom), videos - 1);
    std::vector<std::string> keys;
    for (const services::Dictionary& result : TakeEvents("ad_result")) {
        // A show that was refused may report a result of its own, so just the successes are
        // compared with the videos.
        if (Text(result, "ad_result") == "Success") keys.push_back(Text(result, "request_key"));
    }
    ASSERT_THAT(keys, SizeIs(videos));
    if (videos == 2) {
        EXPECT_NE(keys.front(), keys.back()) << "each close is its own show's";
    }
}

// The second request comes once well within the time a video may take to appear and once a second
// after it has run out.
INSTANTIATE_TEST_SUITE_P(EveryRewarded, TwoLateVideosInPlayTest,
                         Combine(ValuesIn(EveryRewardedStrategy),
                                 Values(10.0, sdk::ShowWatchLimits::AppearingSeconds + 1)));

/// A strategy, and whether the game is killed rather than closed.
class RewardUnderTheCardInPlayTest : public AdsInPlayTest,
                                     public WithParamInterface<std::tuple<const char*, bool>> {};

TEST_P(RewardUnderTheCardInPlayTest, IsKeptWhenTheGameEndsBeneathIt) {
    const auto& [remoteConfig, isKilled] = GetParam();
    Arrange("remote_config.json", remoteConfig);
    InEarlierRun(
        [&] {
            StartWithoutBoosters();
            Click("ItemButton.Broom");
            Await("a video", [](const GameState& state) { return state.ad == "REWARDED"; });
            // Seven seconds, beyond the five that earn a booster.
            player->Wait(7);
            // SIGKILL cannot be caught, so no code runs on the way out and the reward must already
            // be stored. In the other case the run ends normally.
            if (isKilled) kill(getpid(), SIGKILL);
        },
        isKilled ? SIGKILL : 0);
    // The next run starts on the data the earlier one left behind, without arranging the boosters
    // again.
    Start();
    EnterGame();
    // Checked first, to tell a reward that the network never gave from one that the game lost. The
    // count after it is exactly one, so the reward may not be paid again on the new start either.
    EXPECT_EQ(Preferences::GetInt("ZoltamoRewardedVideos"), 1) << "the network has rewarded it";
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::Broom), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryRewarded, RewardUnderTheCardInPlayTest,
                         Combine(ValuesIn(EveryRewardedStrategy), Bool()));

class LateVideoInPlayTest : public AdsInPlayTest, public WithParamInterface<const char*> {};

TEST_P(LateVideoInPlayTest, PaysForTheTimeOnScreenAndNotForTheWait) {
    Arrange("remote_config.json", GetParam());
    // The network's reward never arrives, so the game has to judge by the time watched. The video
    // is on screen for one second after a wait of 31; measured from the request that would be 32
    // seconds and would wrongly earn the wand.
    Arrange("scenario.json", R"({"ads": {"units": {"*": {"displayDelay": 31, "lose": "reward"}}}})");
    StartWithoutWands(8);
    Click("ItemButton.MagicWand");
    Await("a video", [](const GameState& state) { return state.ad == "REWARDED"; });
    player->Wait(1);
    Click("Ad.Close");
    player->Wait(sdk::ShowWatchLimits::ClosingSeconds + 1);
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::MagicWand), 0);
    const auto results = TakeEvents("ad_result");
    ASSERT_THAT(results, SizeIs(1));
    // Closed too early, which is a different result from an ad that failed.
    EXPECT_EQ(Text(results[0], "ad_result"), "Break");
}

TEST_P(LateVideoInPlayTest, IsNotPaidForATripAwayBeforeItAppears) {
    Arrange("remote_config.json", GetParam());
    // The video fails after 45 seconds and is never seen. The waits below add up to 47, so the
    // failure has arrived by the time the results are read.
    Arrange("scenario.json", R"({"ads": {"units": {"*": {"displayDelay": 45, "failDisplay": true}}}})");
    StartWithoutBoosters();
    Click("ItemButton.Broom");
    player->Wait(2);
    player->SetInBackground(true);
    // A long absence looks like a player watching an ad that covers the game. No ad has appeared
    // yet, so these 25 seconds must not earn the broom.
    player->Wait(25);
    player->SetInBackground(false);
    player->Wait(20);
    EXPECT_EQ(DataManager::GetBoosterCount(ItemType::Broom), 0);
    const auto results = TakeEvents("ad_result");
    ASSERT_THAT(results, SizeIs(1));
    EXPECT_EQ(Text(results[0], "ad_result"), "Failed");
}

INSTANTIATE_TEST_SUITE_P(EveryRewarded, LateVideoInPlayTest, ValuesIn(EveryRewardedStrategy));

/// A rewarded strategy, and the settings of the video unit, whose first load is never answered.
struct LostLoadRow {
    const char* name;
    const char* remoteConfig;
    const char* video;
};

class LostLoadInPlayTest : public AdsInPlayTest, public WithParamInterface<LostLoadRow> {
public:
    /// Taps the booster's button every few seconds, for a little longer than a load may wait, until a video
    /// comes.
    bool AskUntilAVideoComes(std::string_view button) {
        // Each turn waits 1 + 4 seconds, which is the 5 that the loop adds. It runs ten seconds
        // beyond the time a load may go unanswered, so a request falls after that limit.
        for (double waited = 0; waited < sdk::LoadWatch::AnswerSeconds + 10; waited += 5) {
            Click(button);
            player->Wait(1);
            // Returns with the video still on screen; watching and closing it is left to the
            // caller.
            if (State().ad == "REWARDED") return true;
            player->Wait(4);
        }
        return false;
    }
};

TEST_P(LostLoadInPlayTest, VideosAreServedOnceTheLoadHasWaitedAMinute) {
    Arrange("remote_config.json", GetParam().remoteConfig);
    Arrange("scenario.json",
            fmt::format(R"({{"ads": {{"units": {{"local-rewarded": {}}}}}}})", GetParam().video));
    StartWithoutBoosters();
    // The first booster shows that the lost load was given up, the second that loading carries on
    // normally afterwards.
    for (const ItemType booster : {ItemType::MagicWand, ItemType::Broom}) {
        SCOPED_TRACE(ToString(booster));
        ASSERT_TRUE(AskUntilAVideoComes(fmt::format("ItemButton.{}", ToString(booster))));
        // Slightly more than the five seconds that earn the booster.
        player->Wait(5.5);
        Click("Ad.Close");
        player->Wait(1);
        EXPECT_EQ(DataManager::GetBoosterCount(booster), 1);
    }
}

// In the first row the load fails and the report of the failure is lost; in the second the load
// succeeds and that report is lost. Either way the game hears nothing and has to end the wait
// itself.
INSTANTIATE_TEST_SUITE_P(EveryLostAnswer, LostLoadInPlayTest,
                         Values(LostLoadRow{"Csv1LosesAFailure", R"({"ads_single_rewarded_test": true})",
                                            R"({"fill": [false, true], "lose": ["loadFailed", ""]})"},
                                LostLoadRow{"Csv7LosesAFill", R"({"rewarded_ad_cs_config": 7})",
                                            R"({"lose": ["loaded", ""]})"}),
                         [](const TestParamInfo<LostLoadRow>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brightmere::testing
