/*
 * Turns a level number into a finished board, in one coroutine that Load starts and levelLoadCts
 * holds. The address is resolved first; then the old board is cleared, the file is loaded and
 * parsed on a pool thread, and the tray, cells, jewels and borders are built over several frames
 * before a save is applied. Errors travel as exceptions up to LoadLevelIndexAsync, which sets the
 * state and raises one of the two signals.
 */
#include "game/levels/level_loader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/tasks/threads.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "framework/assets/res_manager.h"
#include "framework/assets/resource_manager.h"
#include "framework/data/exp_manager.h"
#include "game/level_parts.h"
#include "game/levels/level_experiment_path_resolver.h"
#include "game/levels/level_random_pool.h"
#include "game/progress/game_session_stats.h"
#include "game/progress/level_analytics_session.h"
#include "game/progress/level_progress.h"
#include "game/progress/level_progress_persistence.h"

namespace brightmere {
namespace {

bool LocationExists(const std::string& address) {
    const AssetPackage* package = ResourceManager::Instance().ResPackage();
    return package && package->IsLocationValid(address);
}

/// Runs on a pool thread.
LevelData ParseLevelFile(const std::string& address, const std::string& text) try {
    LevelData level = LevelData::Parse(text);
    // Thrown inside the try so that the handler below adds the address to it, as it does for a
    // parse error.
    if (const auto fault = level.FindFault()) throw std::runtime_error(*fault);
    return level;
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("Level file \"{}\": {}", address, error.what()));
}

Task<LevelData> ReadLevelAsync(std::string address) {
    if (!LocationExists(address)) {
        throw std::runtime_error(
            fmt::format("未找到关卡资源地址: {0} (path={0})，请重新执行资源收集与构建。", address));
    }
    std::string text = co_await ResourceManager::Instance().LoadTextFileAsync(address);
    // The job owns its copies of the address and the text, because it runs on another thread and
    // must not lean on this coroutine's locals.
    std::function<LevelData()> parse = [address, text = std::move(text)] {
        return ParseLevelFile(address, text);
    };
    co_return co_await RunOnPool(std::move(parse));
}

Task<> DestroyContainerChildrenAsync(Handle<SceneObject> container) {
    // A copy, because destroying children can change the container's own list while the loop walks
    // it.
    const std::vector<Handle<SceneObject>> children(container->Children().begin(),
                                                    container->Children().end());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A child may have gone during one of the waits between batches, which leaves its handle
        // empty.
        if (children[i]) children[i]->Destroy();
        if ((i + 1) % LevelLoader::LoadBatchSize == 0) co_await NextFrame();
    }
}

}  // namespace

// Counts afresh on each call while the package is ready. The stored count only stands in when it
// is not, and 0 does when nothing is stored. Files 1, 2 and 4 give 2, since the search stops at
// the missing 3.
int LevelLoader::GetTotalLevels() {
    if (!ResManager::EnsurePackageReady()) {
        Console::LogError("[LevelManager] 资源系统尚未就绪，无法枚举关卡。");
        return cachedTotalLevels.value_or(0);
    }
    int count = 0;
    while (LocationExists(LevelExperimentPathResolver::GetNormalAddress(count + 1))) ++count;
    cachedTotalLevels = count;
    return count;
}

std::optional<int> LevelLoader::BuiltLevel() const {
    return state_ == State::Built ? std::optional(levelNumber_) : std::nullopt;
}

void LevelLoader::Load(int levelNumber) {
    // Ends the load in progress before the state and number change, so that it cannot report under
    // the new number.
    levelLoadCts.Reset();
    state_ = State::Loading;
    levelNumber_ = levelNumber;
    StartTask(levelLoadCts, LoadLevelIndexAsync());
}

Task<> LevelLoader::LoadLevelIndexAsync() {
    try {
        // Inside the try because this throws when no level is found, and that has to end in
        // onFailed too.
        std::string address = ResolveAddress();
        co_await LoadLevelAsync(std::move(address));
        // The state is set before the signal goes out: the choice of signal reads it, and so does
        // a listener that asks for BuiltLevel.
        state_ = State::Built;
    } catch (const std::exception& error) {
        Console::LogError(error.what());
        state_ = State::Failed;
    }
    (HasFailed() ? onFailed : onBuilt).Raise(levelNumber_);
}

std::string LevelLoader::ResolveAddress() {
    const int totalLevels = GetTotalLevels();
    if (totalLevels == 0) throw std::runtime_error("未在 GameRes/Levels/Normal/ 路径下找到关卡配置文件");
    const int asset = LevelRandomPool::ResolveAssetLevelIndex(levelNumber_, totalLevels);
    return LevelExperimentPathResolver::ResolveAddress(asset, ExpManager::LevelGroup(), LocationExists);
}

Task<> LevelLoader::LoadLevelAsync(std::string address) {
    // A save that is there means this attempt goes on, so it counts no new play, even when the save turns
    // out to be unreadable or not to fit and the level starts afresh.
    const bool willRestoreProgress = LevelProgressPersistence::ShouldRestoreProgressOnLoad(levelNumber_);
    std::optional<LevelProgressSaveData> save;
    // Read now but applied last, once the cells and jewels it refers to are there.
    if (willRestoreProgress) save = LevelProgressPersistence::TryLoad(levelNumber_);
    LevelAnalyticsSession::BeginSessionForLevel(levelNumber_, !willRestoreProgress);
    GameSessionStats::ResetForNewLevel();

    // The old board goes before the new file is read, so a load that fails on its file leaves no
    // old level behind.
    co_await ClearBoardAsync();
    LevelData data = co_await ReadLevelAsync(std::move(address));
    level_.board.SetLevel(std::move(data));
    co_await level_.board.EnsurePoolsForLevelDataAsync(LoadBatchSize);
    // The tray comes before the board, whose layout asks it for its height.
    co_await GenerateBufferTrayAsync();
    co_await GenerateBoardAsync();
    co_await GenerateBordersAsync();
    if (!save || !TryRestoreLevelProgressFromSave(*save))
        level_.RefreshInitiallyCompleteColorsBufferUnlockRule();
}

Task<> LevelLoader::ClearBoardAsync() {
    BoardLayers& layers = level_.board.Layers();
    layers.ResetView();
    // Pooled objects are recycled first; the two calls after this destroy whatever the containers
    // still hold.
    co_await level_.board.RecycleAllPoolableObjectsAsync(LoadBatchSize);
    co_await DestroyContainerChildrenAsync(layers.boardContainer);
    co_await DestroyContainerChildrenAsync(layers.bufferContainer);
    layers.Create();
    level_.board.SetLevel(std::nullopt);
}

Task<> LevelLoader::GenerateBufferTrayAsync() {
    level_.tray.GenerateBufferTray(levelNumber_);
    co_await NextFrame();
}

Task<> LevelLoader::GenerateBoardAsync() {
    LiveBoard& board = level_.board;
    const LevelData& data = *board.Level();
    board.ApplyBoardContainerLayoutForCurrentLevel(level_.tray.GetBufferLayoutHeightForCurrentLevel());

    const Handle<CanvasGroup> veil = board.Layers().boardContainer->GetOrAddComponent<CanvasGroup>();
    // Puts back the alpha read here, before it is set to 0. It also runs when an exception, or the
    // destruction of the waiting coroutine, ends the build early, so the container does not stay
    // invisible.
    const ScopeExit unveil([veil, alpha = veil->Alpha()] {
        if (veil) veil->SetAlpha(alpha);
    });
    veil->SetAlpha(0);

    // A load that was cut short can leave a part count behind.
    opsSinceYield = 0;
    for (GridPos at; at.y < data.Grid.Height; ++at.y) {
        for (at.x = 0; at.x < data.Grid.Width; ++at.x) {
            if (data.ExpectedColorAt(at) == NoColor) continue;
            GameCell& cell =
                board.InstantiateCell(*board.Layers().BoardCellLayer, board.Layout().CellPosition(at),
                                      board.Layout().cellSize, at, data.ExpectedColorAt(at));
            co_await TrackBoardGenOpAsync();
            if (data.InitialColorAt(at) == NoColor) continue;
            board.InstantiateJewel(data.InitialColorAt(at), cell);
            co_await TrackBoardGenOpAsync();
        }
    }
}

Task<> LevelLoader::TrackBoardGenOpAsync() {
    // With a batch of 20, ten cells that each get a jewel make 20 objects and fill one frame.
    if (++opsSinceYield < LoadBatchSize) co_return;
    opsSinceYield = 0;
    co_await NextFrame();
}

Task<> LevelLoader::GenerateBordersAsync() {
    const auto batches =
        rules::TraceOutline(*level_.board.Level(), level_.board.Layout().cellSize, LoadBatchSize);
    for (const rules::OutlineBatch& batch : batches) {
        // The first batch is placed without a wait, so three batches take two rests.
        if (&batch != &batches.front()) co_await NextFrame();
        for (const rules::OutlinePiece& piece : batch) level_.board.CreateBorderPiece(piece);
    }
}

bool LevelLoader::TryRestoreLevelProgressFromSave(const LevelProgressSaveData& save) {
    if (ApplyLevelProgressFromSave(level_, save)) return true;
    // Left in place, it would make the next load take this level for an attempt under way again
    // and count no new play.
    LevelProgressPersistence::Delete(levelNumber_);
    return false;
}

}  // namespace brightmere
