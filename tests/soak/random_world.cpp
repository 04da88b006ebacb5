/*
 * Turns throws of the caller's dice into the player's preferences and into the JSON files of the
 * `services` folder. The files come from small builders that each return a `json`, which `Write`
 * then puts on disk. Nothing is remembered between calls, so the dice are the one source of
 * variety. A throw that is added, dropped or moved shifts what the later throws from the same dice
 * are used for, and an old seed then gives another world.
 */
#include "tests/soak/random_world.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "flow/guides/gameplay_guide_consts.h"
#include "framework/data/data_key.h"

namespace brightmere::testing {
namespace {

using nlohmann::json;

constexpr int AdLoadsPlanned = 24;

// Opening the stream empties an existing file, so nothing of the run before stays in it. The
// stream is a temporary and closes at the end of its statement, so the content has been handed
// over by the return.
void Write(const std::filesystem::path& dataDir, std::string_view name, const json& content) {
    std::filesystem::create_directories(dataDir / "services");
    std::ofstream(dataDir / "services" / name) << content;
}

/// One service in `oneIn` is slow, failing or silent.
json RandomAnswering(Dice& dice, int oneIn) {
    if (!dice.OneIn(oneIn)) return json::object();
    // All four candidates are built before one is picked, so both `Between` throws are used up
    // whichever wins.
    return dice.Among<json>({{{"delay", dice.Between(1, 40)}},
                             {{"fail", dice.Between(1, 3)}},
                             {{"fail", true}},
                             {{"silent", true}}});
}

json RandomAdLoads(Dice& dice) {
    const auto anEvent = [&dice] {
        return dice.OneIn(5) ? dice.Among({"loaded", "loadFailed", "displayed", "displayFailed", "clicked",
                                           "revenuePaid", "reward", "hidden"})
                             : "";
    };
    // Starts as null: the first `[]` makes it an object, and the first `+=` on a key makes that
    // value an array. After the loop each key holds `AdLoadsPlanned` entries, and entry 5 of every
    // array was drawn in the same pass. A key skipped in one pass would put its array out of step
    // with the others.
    json loads;
    for (int load = 0; load < AdLoadsPlanned; ++load) {
        loads["fill"] += !dice.OneIn(4);
        loads["delay"] += dice.Among({0.0, 0.3, 0.3, 8.0});
        loads["revenue"] += dice.Among({0.0, 0.002, 0.05, 3.0});
        loads["cached"] += !dice.OneIn(10);
        loads["failDisplay"] += dice.OneIn(6);
        loads["displayDelay"] += dice.Among({0.0, 0.0, 0.4, 2.0, 7.0});
        loads["hiddenDelay"] += dice.Among({0.0, 0.0, 0.1, 3.0});
        loads["lose"] += anEvent();
        loads["garble"] += anEvent();
    }
    return loads;
}

json RandomScenario(Dice& dice) {
    json scenario;
    // The ads wait for these three, and would seldom start if each failed as often as the others.
    for (const char* service : {"mainAnalytics", "consent", "adMediation"})
        scenario[service] = RandomAnswering(dice, 8);
    for (const char* service : {"appLog", "remoteConfig", "permissions", "attribution", "socialNetwork",
                                "pushMessaging", "device", "headerBidding"})
        scenario[service] = RandomAnswering(dice, 3);
    // These keys must follow the loops above, which assign a whole object to each service and
    // would wipe out an answer set earlier.
    scenario["consent"]["gdpr"] = dice.OneIn(2);
    scenario["consent"]["answer"] = dice.Among({"accept", "accept", "refuse", "dismiss", "error"});
    scenario["permissions"]["answer"] = dice.Among({"grant", "deny", "never"});
    scenario["attribution"]["campaign"] = dice.Among({"", "spring"});
    scenario["headerBidding"]["broken"] = dice.OneIn(8);
    if (!dice.OneIn(4)) scenario["ads"]["units"]["*"] = RandomAdLoads(dice);
    return scenario;
}

json RandomRemoteValues(Dice& dice) {
    json values;
    values["inter_ad_level"] = dice.Among({0, 0, 6});
    values["inter_ad_cd"] = dice.Among({0, 10, 180});
    values["banner_enable"] = !dice.OneIn(4);
    values["ads_single_interstitial_test"] = dice.OneIn(4);
    values["interstitial_logic_config"] = dice.Among({0, 2, 3});
    values["ads_single_rewarded_test"] = dice.OneIn(4);
    values["rewarded_ad_cs_config"] = dice.Among({3, 7, 8});
    values["loading_task_timeout"] = dice.Among({5, 600});
    return values;
}

}  // namespace

PreferenceMap RandomProfile(Dice& dice) {
    if (dice.OneIn(8)) return {};
    // A repeated number weights the draw: 7 stands twice in the list and 23 once. The `Between`
    // throw is made even when another entry is picked.
    const int level = dice.Among({2, 6, 7, 7, 11, 11, 16, 16, 17, 17, 23, 28, 38, dice.Between(3, 64)});
    PreferenceMap profile;
    profile.emplace(DataKey::LastLevelIndex, level);
    // No level below 2 is ever drawn, so the guide of level 1 is marked as completed in each
    // profile that isn't empty.
    profile.emplace(GameplayGuideConsts::PreferenceKey::Level1GuideCompleted, 1);
    profile.emplace(DataKey::BufferTrayRows, dice.Among({2, 2, 3, 5}));
    profile.emplace(ExpKey::LevelGroup, dice.Between(0, 1));
    for (const auto key : {DataKey::ItemMagicWandCount, DataKey::ItemBroomCount, DataKey::ItemMagnetCount})
        profile.emplace(key, dice.Among({0, 3, 40}));
    return profile;
}

void WriteRandomServices(Dice& dice, const std::filesystem::path& dataDir) {
    Write(dataDir, "scenario.json", RandomScenario(dice));
    Write(dataDir, "remote_config.json", RandomRemoteValues(dice));
}

void WriteRandomExperiments(Dice& dice, const std::filesystem::path& dataDir) {
    // Begins as an object so that the file holds `{}` and not `null` when no experiment is drawn.
    json groups = json::object();
    for (const auto& [key, last] :
         {std::pair{"ab_buffer_unlock", 1}, {"ab_jewel_priority", 2}, {"ab_level_group", 1}}) {
        if (dice.OneIn(2)) groups[key] = {{"val", dice.Between(0, last)}, {"vid", dice.Between(1, 999)}};
    }
    Write(dataDir, "ab_config.json", groups);
}

}  // namespace brightmere::testing
