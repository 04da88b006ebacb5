// The cells, jewels and outline pieces of the level on screen: where they come from, how they are found, and
// how a jewel is put on its cell. The rules see it through `Snapshot`.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/core/object_pool.h"
#include "game/board/board_assets.h"
#include "game/board/board_layers.h"
#include "game/board/border_piece.h"
#include "game/board/game_cell.h"
#include "game/board/jewel.h"
#include "game/data/level_data.h"
#include "game/fx/jewel_effects.h"
#include "game/rules/board.h"
#include "game/rules/board_layout.h"
#include "game/rules/hit_ranking.h"

namespace brightmere {

class LiveBoard {
public:
    static constexpr int MinPoolWarmCells = 100;
    static constexpr int MinPoolWarmJewels = 100;

    /// Idle objects wait below `poolRoot`.
    LiveBoard(const BoardAssets& assets, SceneObject& poolRoot, BoardLayers layers);

    const LevelData* Level() const { return level_ ? &*level_ : nullptr; }
    /// The board must be empty.
    void SetLevel(std::optional<LevelData> level);
    BoardLayers& Layers() { return layers_; }
    const rules::BoardLayout& Layout() const { return layout_; }
    /// Fits the board between the header and a tray of that height, and moves what it holds to match.
    void ApplyBoardContainerLayoutForCurrentLevel(float trayHeight);

    const std::vector<Handle<GameCell>>& AllCells() const { return cells_; }
    const std::vector<Handle<Jewel>>& AllJewels() const { return jewels_; }
    GameCell* CellAt(GridPos at) const;
    Jewel* JewelAt(GridPos at) const;
    std::vector<Handle<Jewel>> JewelsAt(std::span<const GridPos> positions) const;
    int CountTargetCells() const;
    int CountCompleteCells() const;

    rules::Board Snapshot() const;
    rules::GridOnScreen OnScreen() const;

    GameCell& InstantiateCell(SceneObject& parent, Vec2 position, float size, GridPos at,
                              int expectedColorId);
    /// Drawn over the others until the order is refreshed.
    Jewel& InstantiateJewel(int colorId, GameCell& cell);
    struct JewelSeat {
        int colorId;
        GameCell* cell;
    };
    /// Puts a jewel of each colour on its cell, in this order, in place of all the jewels there are, and
    /// refreshes the drawing order. The board ends as if every jewel went back to the pool and the new ones
    /// were taken from it.
    void ReplaceAllJewels(std::span<const JewelSeat> seats);
    void CreateBorderPiece(const rules::OutlinePiece& piece);

    /// The jewels of a plan, in its order. All leave before any arrives, since a plan may swap them.
    std::vector<Handle<Jewel>> TakeOffTheirCells(std::span<const rules::Move> plan) const;
    /// Whether a tray jewel is seen exactly where it belongs.
    static bool RestsOnItsSlot(const Jewel& jewel);
    /// Ends the jewel's tweens and puts it on its cell at once.
    void SnapJewelVisualToCurrentCell(Jewel& jewel) const;
    /// Lower rows over higher ones, so that a lifted jewel covers the one above it.
    void RefreshBoardJewelSiblingOrder() const;

    void RecycleJewel(Jewel& jewel);
    void RecycleAllJewelsOnly();
    void RecycleTrayCells();

    /// The slow halves of a level load, which handle `batchSize` objects a frame.
    Task<> RecycleAllPoolableObjectsAsync(int batchSize);
    Task<> EnsurePoolsForLevelDataAsync(int batchSize);

private:
    void InitPools();
    void RepositionBoardCellsAndJewels() const;
    void Seat(Jewel& jewel) const;
    void PutOn(Jewel& jewel, int colorId, GameCell& cell);
    void DrawInTurn(Jewel& jewel) const;
    void IndexCells();

    const BoardAssets& assets_;
    BoardSprites sprites_;
    BoardLayers layers_;
    JewelEffects effects_;
    ObjectPool<Jewel> jewelPool;
    ObjectPool<GameCell> cellPool;
    ObjectPool<BorderPiece> borderPool;

    std::optional<LevelData> level_;
    rules::BoardLayout layout_;
    std::vector<Handle<GameCell>> cells_;
    std::vector<Handle<Jewel>> jewels_;
    std::vector<Handle<BorderPiece>> AllBorders;
    rules::GridMap<int> cellIndexAt_;
};

}  // namespace brightmere
