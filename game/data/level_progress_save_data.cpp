/*
 * Turns the record of a level in progress into JSON text and back. Writing lets the library dump
 * the figures and colour lists, then appends the jewels as text in one buffer sized beforehand.
 * Reading parses the whole text into a tree and copies it field by field into a fresh record, and
 * any standard exception on the way gives an empty answer. The two directions share nothing but
 * the key names, so a key changed in one has to change in the other, or older and newer values no
 * longer meet.
 */
#include "game/data/level_progress_save_data.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "game/data/json_fields.h"

namespace brightmere {

using json_fields::ReadField;

namespace {

// For a 32-bit int `digits10` is 9, so this is 11: a tenth digit and the minus sign, as in
// -2147483648.
constexpr size_t MaxIntChars = std::numeric_limits<int>::digits10 + 2;
// The keys carry their own punctuation, so four key and number pairs and a closing brace make one
// object: {"colorId":3,"cellType":0,"gridX":1,"gridY":2}.
constexpr std::string_view ColorKey = R"({"colorId":)";
constexpr std::string_view CellTypeKey = R"(,"cellType":)";
constexpr std::string_view GridXKey = R"(,"gridX":)";
constexpr std::string_view GridYKey = R"(,"gridY":)";
/// With the comma before it and the brace after it.
constexpr size_t MaxPlacementChars =
    ColorKey.size() + CellTypeKey.size() + GridXKey.size() + GridYKey.size() + 4 * MaxIntChars + 2;

// Answers the position just past the text, which is where the next piece goes. No terminator is
// written, and the caller must have made room.
char* Put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* Put(char* out, int value) {
    // With room for the longest int the conversion cannot fail, so only the end pointer is used.
    return std::to_chars(out, out + MaxIntChars, value).ptr;
}

char* PutPlacement(char* out, const SavedJewelPlacement& jewel) {
    // The inner call is an argument of the outer one, so the key is written before its number.
    out = Put(Put(out, ColorKey), jewel.ColorId);
    out = Put(Put(out, CellTypeKey), jewel.CellType);
    out = Put(Put(out, GridXKey), jewel.GridX);
    out = Put(Put(out, GridYKey), jewel.GridY);
    *out++ = '}';
    return out;
}

}  // namespace

// The JSON library finds this by argument-dependent lookup in the namespace of
// `SavedJewelPlacement`. That lookup does not see into the unnamed namespace above, so the
// function has to stay outside it.
static void from_json(const nlohmann::json& json, SavedJewelPlacement& placement) {
    ReadField(json, "colorId", placement.ColorId);
    ReadField(json, "cellType", placement.CellType);
    ReadField(json, "gridX", placement.GridX);
    ReadField(json, "gridY", placement.GridY);
}

// The handler belongs to the whole function, so a failure in any field discards what was read
// before it, and no half-filled record gets out.
std::optional<LevelProgressSaveData> LevelProgressSaveData::FromJson(std::string_view text) try {
    const auto json = nlohmann::json::parse(text);
    LevelProgressSaveData save;
    ReadField(json, "levelId", save.LevelId);
    ReadField(json, "completedCount", save.CompletedCount);
    ReadField(json, "totalCount", save.TotalCount);
    ReadField(json, "playerBatchMoveCount", save.PlayerBatchMoveCount);
    ReadField(json, "jewelCompleteTransitionCount", save.JewelCompleteTransitionCount);
    ReadField(json, "gamePlayUnscaledSeconds", save.GamePlayUnscaledSeconds);
    ReadField(json, "hasPlayerStartedTiming", save.HasPlayerStartedTiming);
    ReadField(json, "isTimingActive", save.IsTimingActive);
    ReadField(json, "idleUnscaledSeconds", save.IdleUnscaledSeconds);
    ReadField(json, "magicUseCount", save.MagicUseCount);
    ReadField(json, "broomUseCount", save.BroomUseCount);
    ReadField(json, "magnetUseCount", save.MagnetUseCount);
    ReadField(json, "unlockedBufferSlots", save.UnlockedBufferSlots);
    ReadField(json, "completedColors", save.CompletedColors);
    ReadField(json, "bufferUnlockSkipColors", save.BufferUnlockSkipColors);
    ReadField(json, "jewels", save.Jewels);
    return save;
} catch (const std::exception&) {
    return std::nullopt;
}

std::string LevelProgressSaveData::ToJson() const {
    const nlohmann::ordered_json figures = {
        {"levelId", LevelId},
        {"completedCount", CompletedCount},
        {"totalCount", TotalCount},
        {"playerBatchMoveCount", PlayerBatchMoveCount},
        {"jewelCompleteTransitionCount", JewelCompleteTransitionCount},
        {"gamePlayUnscaledSeconds", GamePlayUnscaledSeconds},
        {"hasPlayerStartedTiming", HasPlayerStartedTiming},
        {"isTimingActive", IsTimingActive},
        {"idleUnscaledSeconds", IdleUnscaledSeconds},
        {"magicUseCount", MagicUseCount},
        {"broomUseCount", BroomUseCount},
        {"magnetUseCount", MagnetUseCount},
        {"unlockedBufferSlots", UnlockedBufferSlots},
        {"completedColors", CompletedColors},
        {"bufferUnlockSkipColors", BufferUnlockSkipColors},
    };

    // Every move writes a save, and a JSON tree with a node for each of thousands of jewels would cost more
    // than the move itself. The placements are only integers, so they are written as text straight into a
    // string that is made large enough at once.
    std::string text = figures.dump();
    // The dump ends with the closing brace of the object. Taking it off lets one more member
    // follow, and the comma that starts it is right because the figures are never empty.
    text.pop_back();
    text += R"(,"jewels":[)";
    const size_t placements = text.size();
    // Room for the worst case of every jewel. The writers check no bounds, and `out` would dangle
    // if the string grew while they run.
    text.resize(placements + Jewels.size() * MaxPlacementChars);
    char* out = text.data() + placements;
    for (bool first = true; const SavedJewelPlacement& jewel : Jewels) {
        // True for the first jewel only, so a comma stands between jewels and none before the
        // first.
        if (!std::exchange(first, false)) *out++ = ',';
        out = PutPlacement(out, jewel);
    }
    // Cuts off the room that shorter numbers left unused. Without jewels `out` has not moved, and
    // the array closes as "jewels":[].
    text.resize(static_cast<size_t>(out - text.data()));
    text += "]}";
    return text;
}

}  // namespace brightmere
