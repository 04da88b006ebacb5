/*
 * Copies what the running game shows into plain structs, which do not follow the game afterwards.
 * ReadGameState gathers the procedure, popups, controls, texts, hand, wand and ad, and adds the
 * board from ReadBoardState, which can also be called alone. Managers and controllers are looked
 * up on each call, and a missing one gives an absent or empty part instead of an error. Engine
 * positions pass through FlipScreenY on the way in.
 */
#include "tools/drive/game_state.h"

#include <algorithm>

#include "engine/runtime/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "flow/guides/gameplay_guide_consts.h"
#include "flow/procedures/game_procedure.h"
#include "framework/core/procedure_manager.h"
#include "framework/data/data_manager.h"
#include "framework/ui/ui_manager.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/game_controller.h"
#include "game/level_manager.h"
#include "game/progress/game_session_stats.h"
#include "services/local/ads/house_ads.h"
#include "tools/drive/screen_content.h"

namespace brightmere::drive {
namespace {

// Gives the class of the object itself, not the declared T, as typeid looks at the dynamic type of
// a polymorphic object. Null is sorted out first because typeid would throw on it.
template <class T>
std::optional<std::string> ClassOf(const T* object) {
    return object ? std::optional(ShortTypeName(typeid(*object))) : std::nullopt;
}

Rect ScreenRect(const SceneObject& object) {
    const std::array<Vec2, 4> corners = object.WorldCorners();
    // Corners 1 and 3 lie opposite each other and become min and max. The flip reverses their
    // order in y: on a screen 1920 high, 500 and 300 become 1420 and 1620.
    return {FlipScreenY(Camera::WorldToScreen(corners[1])), FlipScreenY(Camera::WorldToScreen(corners[3]))};
}

CellState ReadCell(const GameCell& cell) {
    // Null for an empty cell, which then reads as NoColor and not selected.
    const Jewel* jewel = cell.OccupyingJewel();
    return {.grid = cell.GridPosition(),
            .expects = cell.ExpectedColorId(),
            .jewel = jewel ? jewel->ColorId() : NoColor,
            .locked = cell.IsLockedByProgression(),
            .selected = jewel && jewel->IsSelected(),
            .at = FlipScreenY(cell.GetObject().ScreenCenter())};
}

std::vector<std::string> ReadPopups() {
    std::vector<std::string> names;
    if (const auto* manager = Scene::Current().FindComponent<UIManager>()) {
        // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps
        // to 0, so the whole path is kept.
        for (const std::string& path : manager->OpenPaths())
            names.push_back(path.substr(path.rfind('/') + 1));
    }
    return names;
}

std::optional<WandState> ReadWand() {
    const GameController* controller = GameController::Instance();
    const SceneObject* frame = controller ? controller->MagicWandFrame() : nullptr;
    if (!frame) return std::nullopt;
    return WandState{controller->CurrentWandTopLeft(), FlipScreenY(frame->ScreenCenter())};
}

std::optional<Vec2> ReadHand() {
    using namespace GameplayGuideConsts::Hierarchy;
    // The search does not stop at a match, so with several hands the last one visited counts.
    std::optional<Vec2> fingertip;
    Scene::Current().ForEachComponent<Image>([&](const Image& image) {
        const SceneObject& object = image.GetObject();
        if (object.Name() == HandName || object.Name() == TutorialHandName)
            fingertip = FlipScreenY(Camera::WorldToScreen(object.WorldPosition()));
    });
    return fingertip;
}

}  // namespace

GameState ReadGameState() {
    const auto* procedures = Scene::Current().FindComponent<ProcedureManager>();
    const GameProcedure* game = GameProcedure::Instance();
    return {.procedure = ClassOf(procedures ? procedures->CurrentNode() : nullptr),
            .stage = ClassOf(game ? game->CurrentStage() : nullptr),
            .level = DataManager::LevelId(),
            .popups = ReadPopups(),
            .buttons = ButtonsOnScreen(),
            .texts = TextsOnScreen(),
            .hand = ReadHand(),
            .wand = ReadWand(),
            .ad = AdOnScreen(),
            .banner = services::IsBannerOnScreen(),
            .board = ReadBoardState()};
}

std::optional<BoardState> ReadBoardState() {
    const LevelManager* level = LevelManager::Instance();
    const GameController* controller = GameController::Instance();
    // Both pointers are tested before the level is asked anything, so this can be called at any
    // moment, even between levels.
    if (!level || !controller || level->IsLevelLoading() || !level->IsBoardReadyForGameplay())
        return std::nullopt;

    // The sides are left at 0 here, which the loop below takes as not measured yet.
    BoardState board{.moving = controller->ActiveAnimationCount(),
                     .unlocked = level->UnlockedBufferSlots(),
                     .moves = GameSessionStats::PlayerBatchMoveCount(),
                     .completedJewels = GameSessionStats::JewelCompleteTransitionCount(),
                     .zoom = level->boardContainer->LocalScale().x,
                     .trayRect = ScreenRect(*level->bufferContainer)};
    // These are the cells of the board and of the tray together; the type decides which side a
    // cell is measured for.
    for (const Handle<GameCell>& cell : level->AllCells()) {
        board.cells.push_back(ReadCell(*cell));
        float& side = cell->Type() == CellType::Board ? board.cellSide : board.traySide;
        // The first cell of each kind sets its side, and the others are taken to match. It is a
        // width on the screen, in pixels. A kind without cells stays at 0.
        if (side == 0) side = ScreenRect(cell->GetObject()).Width();
    }
    return board;
}

// The pointer leads into `state.buttons`, so it is good only while that state lives and its list
// is unchanged. When several buttons share a name, the first one counts.
const ButtonState* FindButton(const GameState& state, std::string_view name) {
    const auto found = std::ranges::find(state.buttons, name, &ButtonState::name);
    return found == state.buttons.end() ? nullptr : &*found;
}

bool CanClick(const GameState& state, std::string_view name) {
    const ButtonState* button = FindButton(state, name);
    return button && button->enabled;
}

// Its own inverse, which is why one function serves both ways: with a height of 1920, 300 becomes
// 1620, and 1620 becomes 300 again.
Vec2 FlipScreenY(Vec2 position) {
    return {position.x, static_cast<float>(Screen::Height()) - position.y};
}

}  // namespace brightmere::drive
