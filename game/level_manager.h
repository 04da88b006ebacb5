// The front door to the level on screen: loading it, looking at its cells and jewels, saving, replaying
// and settling it. The work is done by the parts in level_parts.h.
//
// A screen gets the whole game by putting the layout "GameBoard" over its full canvas, behind its own
// controls. That holds this component, the GameController, the ItemManager, the board and the tray. Nothing
// loads until it is asked to, and nothing can be played until the seams in game/seams/ are installed. The
// tray starts without room for a banner below it; the screen raises `bufferContainer` to make that.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "game/board/board_assets.h"
#include "game/data/level_data.h"

namespace brightmere {

class GameCell;
class Jewel;
class LevelLoader;
struct LevelParts;
enum class EnterWay;

class LevelManager final : public Component {
public:
    static constexpr std::string_view LevelValidationBasePath = "GameRes/Levels/Normal";

    LevelManager();
    ~LevelManager() override;

    /// Null outside the game screen.
    static LevelManager* Instance();

    /// Loads the stored level unless it is on the board, is loading, or has failed to load.
    void EnsureLevelLoadedForGameplay();
    /// Makes `level` the stored level and starts loading it, in place of any load that is running.
    void LoadLevelIndex(int level);
    void LoadNextLevel();
    void LoadPrevLevel();
    void ReplayLevel();
    int GetTotalLevels();
    void InvalidateTotalLevelCountCache();

    bool IsLevelLoading() const;
    bool HasLoadFailed() const;
    /// Turns true before a load ends; whoever needs the whole board also tests `IsLevelLoading`.
    bool IsBoardReadyForGameplay() const;
    /// Null while there is no board.
    const LevelData* CurrentLevelData() const;
    /// In creation order: the tray's slots, then the board row by row.
    const std::vector<Handle<GameCell>>& AllCells() const;
    const std::vector<Handle<Jewel>>& AllJewels() const;
    /// Null where there is no cell.
    GameCell* CellAt(GridPos at) const;
    /// In canvas units, before the zoom.
    float BoardCellSize() const;
    int GetBufferTrayRowCount() const;
    int UnlockedBufferSlots() const;
    bool HasJewelsInBuffer() const;
    /// Closes the tray's gaps, once nothing flies into it or out of it.
    void CompactBuffer(bool groupByColor);

    /// What the boosters do to the board, without their cost or their win check. False, with nothing changed,
    /// when there is nothing to do.
    bool ExecuteMagicWandArea(GridPos topLeft);
    bool ExecuteBroom();
    bool ExecuteMagnet();

    /// Does nothing while a level loads, while a jewel flies, or once the level is won.
    void TrySaveLevelProgress();
    /// Deletes the save and advances the stored level, durably and as one change.
    void CommitLevelWinProgress();

    /// Each of these two acts once a level.
    void ShowWinPanel();
    void TriggerSettlement();
    void HideBoardForSettlement();
    void RestoreBoardAfterSettlement();

    void DebugLoadLevelByOffset(int delta);
    /// `message` says what was done, or why not.
    bool DebugTryAddBufferRow(std::string& message);
    void DebugUnlockAllBufferSlotsInstant();
    void DebugSnapAllJewelsToSolvedLayoutWithoutWinCheck();
    void DebugForceCompleteCurrentLevelAndShowSettlement();

    /// For the rest of this floor.
    LevelParts& Parts() const { return *parts_; }

    void BindFields(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override;

    /// The level being loaded or played; after a win, already the next.
    int currentLevelIndex = 1;
    /// Zooming scales it, and panning moves it.
    Handle<SceneObject> boardContainer;
    Handle<SceneObject> bufferContainer;
    /// With the level's number, at the end of every load that succeeds.
    Signal<int> OnLevelGameplayReady;

private:
    bool IsCurrentLevelOnBoard() const;
    void EndAttempt();
    void ResetSettlementUiState();
    void StripBoardJewelsLevelWinFxBeforeSuccessInstantiate() const;
    void LoadThroughLoadStage(int level, EnterWay way);
    void AnnounceLevel(int level);
    void ApplyDebugSolvedBoardLayoutInstant();

    BoardAssets assets_;
    bool _successPanelOpenRequested = false;
    bool _settlementTriggered = false;
    std::unique_ptr<LevelParts> parts_;
    std::unique_ptr<LevelLoader> loader_;
};

}  // namespace brightmere
