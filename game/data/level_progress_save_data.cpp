#include "game/data/level_progress_save_data.h"

#include <iterator>

#include <fmt/compile.h>
#include <fmt/format.h>

#include "game/data/json_fields.h"

namespace brightmere {

using json_fields::ReadField;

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
    // than the move itself. The placements are only integers, so they are appended as text.
    std::string text = figures.dump();
    text.pop_back();
    text += R"(,"jewels":[)";
    const char* separator = "";
    for (const SavedJewelPlacement& jewel : Jewels) {
        text += std::exchange(separator, ",");
        fmt::format_to(std::back_inserter(text),
                       FMT_COMPILE(R"({{"colorId":{},"cellType":{},"gridX":{},"gridY":{}}})"), jewel.ColorId,
                       jewel.CellType, jewel.GridX, jewel.GridY);
    }
    text += "]}";
    return text;
}

}  // namespace brightmere
