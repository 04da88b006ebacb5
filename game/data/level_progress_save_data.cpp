#include "game/data/level_progress_save_data.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

#include "game/data/json_fields.h"

namespace brightmere {

using json_fields::ReadField;

namespace {

constexpr int MaxIntChars = std::numeric_limits<int>::digits10 + 2;
constexpr std::string_view PlacementKeys[] = {R"({"colorId":)", R"(,"cellType":)", R"(,"gridX":)",
                                              R"(,"gridY":)"};
constexpr size_t MaxPlacementChars = 1 + 4 * MaxIntChars + 1 + PlacementKeys[0].size() +
                                     PlacementKeys[1].size() + PlacementKeys[2].size() +
                                     PlacementKeys[3].size();

void AppendPlacement(std::string& text, const SavedJewelPlacement& jewel, bool first) {
    std::array<char, MaxPlacementChars> buffer{};
    char* out = buffer.data();
    if (!first) *out++ = ',';
    const int values[] = {jewel.ColorId, jewel.CellType, jewel.GridX, jewel.GridY};
    for (size_t i = 0; i < std::size(values); ++i) {
        out = std::ranges::copy(PlacementKeys[i], out).out;
        out = std::to_chars(out, out + MaxIntChars, values[i]).ptr;
    }
    *out++ = '}';
    text.append(buffer.data(), out);
}

}  // namespace

static void from_json(const nlohmann::json& json, SavedJewelPlacement& placement) {
    ReadField(json, "colorId", placement.ColorId);
    ReadField(json, "cellType", placement.CellType);
    ReadField(json, "gridX", placement.GridX);
    ReadField(json, "gridY", placement.GridY);
}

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
    text.pop_back();
    text.reserve(text.size() + Jewels.size() * MaxPlacementChars + 16);
    text += R"(,"jewels":[)";
    for (bool first = true; const SavedJewelPlacement& jewel : Jewels) {
        AppendPlacement(text, jewel, std::exchange(first, false));
    }
    text += "]}";
    return text;
}

}  // namespace brightmere
