/*
 * Creates, finds, seats and recycles the cells, jewels and border pieces of the current level.
 * `cells_` and `jewels_` list what is out of the pools, and `cellIndexAt_` maps a grid position to
 * an index in `cells_`, so erasing from the middle of that list calls for `IndexCells`. The order
 * of `cells_` is also the drawing order of the board jewels. A load has to empty the board before
 * `SetLevel`, and set a level before it warms the pools or applies the layout, since both read it.
 */
#include "game/board/live_board.h"

#include <algorithm>
#include <ranges>

#include "engine/runtime/screen.h"
#include "engine/scene/layout.h"
#include "engine/tasks/waits.h"
#include "framework/ui/screen_adapter.h"
#include "game/rules/tray_layout.h"

namespace brightmere {
namespace {

constexpr int WarmBorderPieces = 100;
// In world units, so what it amounts to in pixels depends on the camera.
constexpr float AtRestWorldDistance = 0.01f;

template <class T>
T& TemplateOf(const LayoutRef& layout) {
    assert(layout && layout->Root().GetComponent<T>());
    return *layout->Root().GetComponent<T>();
}

/// Takes from the end, so that a load that is overtaken leaves a list of exactly what is still out.
template <class T>
Task<> RecycleAsync(std::vector<Handle<T>>* objects, ObjectPool<T>* pool, int batchSize) {
    // Counts from 1, so that the wait follows each full batch: with 5 objects and a `batchSize` of
    // 2 it waits after the second and the fourth. `batchSize` is a divisor and must not be zero.
    for (int recycled = 1; !objects->empty(); ++recycled) {
        pool->RecycleObject(objects->back().Get());
        objects->pop_back();
        if (recycled % batchSize == 0) co_await NextFrame();
    }
}

// One object is needed for each entry that has a colour: a row of {2, NoColor, 5} adds 3 - 1 = 2.
int CountBoardGenerationNeeds(const LevelData::Rows& rows) {
    std::ptrdiff_t count = 0;
    for (const auto& row : rows) count += std::ssize(row) - std::ranges::count(row, NoColor);
    return static_cast<int>(count);
}

}  // namespace

// `assets` is kept by reference and must outlive the board.
LiveBoard::LiveBoard(const BoardAssets& assets, SceneObject& poolRoot, BoardLayers layers)
    : assets_(assets),
      layers_(layers),
      effects_(assets, poolRoot),
      jewelPool(poolRoot, TemplateOf<Jewel>(assets.jewelTemplate), true),
      cellPool(poolRoot, TemplateOf<GameCell>(assets.gameCellTemplate), true),
      borderPool(poolRoot, &BorderPiece::Create, true) {
    InitPools();
    sprites_.BuildSpriteLookupCaches(assets);
    // Gives `CellAt` a map to look in before the first level is set.
    IndexCells();
}

void LiveBoard::InitPools() {
    // `ReplaceAllJewels` calls the same reset on jewels that it reuses without the pool, so a
    // change of this hook has to be made there too.
    jewelPool.Init(MinPoolWarmJewels, {}, {}, &Jewel::ResetPoolState);
    cellPool.Init(MinPoolWarmCells, {}, {}, &GameCell::Recycle);
    borderPool.Init(WarmBorderPieces);
}

void LiveBoard::SetLevel(std::optional<LevelData> level) {
    assert(cells_.empty());
    level_ = std::move(level);
    IndexCells();
}

// Tray rows have negative y and board rows start at 0, so one map holds both. The bounds are
// inclusive: a grid 9 wide and 7 high, with a tray no wider, runs from x = 0 to 8 and up to y = 6.
// Positions without a cell hold -1.
void LiveBoard::IndexCells() {
    const LevelGrid grid = level_ ? level_->Grid : LevelGrid{};
    const rules::GridBounds bounds{{0, -rules::MaxBufferTrayRows},
                                   {std::max(grid.Width, rules::BufferColumnsPerRow) - 1, grid.Height - 1}};
    cellIndexAt_ = rules::GridMap<int>(bounds, -1);
    for (int index = 0; const auto& cell : cells_) cellIndexAt_.Set(cell->GridPosition(), index++);
}

// A level must be set. `layout_` is stored before the cells are moved, as their positions and size
// come from it.
void LiveBoard::ApplyBoardContainerLayoutForCurrentLevel(float trayHeight) {
    const Rect safeArea = Screen::SafeArea();
    layout_ = rules::LayOutBoard(level_->Grid, {ScreenAdapter::GetUISize(), Screen::Size().y, safeArea.min.y,
                                                safeArea.Height(), trayHeight});
    layers_.boardContainer->SetAnchors({0.5f, layout_.anchorY}, {0.5f, layout_.anchorY});
    layers_.boardContainer->SetSizeDelta(layout_.containerSize);
    RepositionBoardCellsAndJewels();
}

// Each cell is moved before its jewel is seated, because `Seat` copies the cell's position and
// size. Seating also ends the jewel's tweens, so one still moving is put on its cell at once. Tray
// cells are left alone.
void LiveBoard::RepositionBoardCellsAndJewels() const {
    for (const auto& cell : cells_) {
        if (cell->Type() != CellType::Board) continue;
        cell->GetObject().SetAnchoredPosition(layout_.CellPosition(cell->GridPosition()));
        cell->GetObject().SetSizeDelta(Vec2::All(layout_.cellSize));
        if (Jewel* jewel = cell->OccupyingJewel()) Seat(*jewel);
    }
    RefreshBoardJewelSiblingOrder();
}

GameCell* LiveBoard::CellAt(GridPos at) const {
    const int index = cellIndexAt_.Get(at);
    // The upper check matters while `RecycleAllPoolableObjectsAsync` shortens `cells_` without
    // reindexing: the map may still say 40 when 30 cells are left, and the answer is then null.
    return index >= 0 && index < std::ssize(cells_) ? cells_[index].Get() : nullptr;
}

Jewel* LiveBoard::JewelAt(GridPos at) const {
    const GameCell* cell = CellAt(at);
    return cell ? cell->OccupyingJewel() : nullptr;
}

// A position without a jewel still gets an entry, an empty one, so that entry i of the result
// belongs to position i.
std::vector<Handle<Jewel>> LiveBoard::JewelsAt(std::span<const GridPos> positions) const {
    std::vector<Handle<Jewel>> jewels;
    jewels.reserve(positions.size());
    for (GridPos at : positions) jewels.emplace_back(JewelAt(at));
    return jewels;
}

int LiveBoard::CountTargetCells() const {
    return static_cast<int>(std::ranges::count(cells_, CellType::Board, &GameCell::Type));
}

int LiveBoard::CountCompleteCells() const {
    return static_cast<int>(std::ranges::count_if(cells_, &GameCell::IsComplete));
}

rules::Board LiveBoard::Snapshot() const {
    std::vector<rules::Cell> cells;
    cells.reserve(cells_.size());
    for (const auto& handle : cells_) {
        const GameCell& cell = *handle;
        const Jewel* jewel = cell.OccupyingJewel();
        cells.push_back({.at = cell.GridPosition(),
                         .expectedColorId = cell.ExpectedColorId(),
                         .jewelColorId = jewel ? jewel->ColorId() : NoColor,
                         .isLockedByProgression = cell.IsLockedByProgression(),
                         .isJewelMoving = jewel && jewel->IsAnimatingLayoutMove(),
                         .jewelScale = jewel ? jewel->GetObject().LocalScale().x : 1});
    }
    std::vector<GridPos> occupied;
    occupied.reserve(jewels_.size());
    // A jewel that a booster has in the air has no cell, so it is missing from this list, and the
    // cell it left counts as empty above.
    for (const auto& jewel : jewels_) {
        if (const GameCell* cell = jewel->CurrentCell()) occupied.push_back(cell->GridPosition());
    }
    return {std::move(cells), std::move(occupied)};
}

rules::GridOnScreen LiveBoard::OnScreen() const {
    const Affine& toWorld = layers_.BoardCellLayer->LocalToWorld();
    // `Direction` leaves out the layer's translation, which a step between cells must not contain.
    // With a cell size of 100, an unrotated layer scaled by 0.01 and 100 pixels per unit, the step
    // is 100 * 0.01 * 100 = 100 pixels across and -100 in y.
    const Vec2 step = toWorld.Direction({layout_.cellSize, -layout_.cellSize}) * Camera::PixelsPerUnit();
    return {Camera::WorldToScreen(toWorld.Point(layout_.CellPosition({0, 0}))), step, step.x};
}

GameCell& LiveBoard::InstantiateCell(SceneObject& parent, Vec2 position, float size, GridPos at,
                                     int expectedColorId) {
    GameCell& cell = cellPool.UseObject(&parent);
    cell.GetObject().SetPlacement({.anchoredPosition = position, .sizeDelta = Vec2::All(size)});
    cell.Initialize(at, expectedColorId, sprites_.GetSeatSprite(expectedColorId));
    // The index is the size before the cell is appended: the thirteenth cell gets 12.
    cellIndexAt_.Set(at, static_cast<int>(cells_.size()));
    cells_.emplace_back(cell);
    return cell;
}

Jewel& LiveBoard::InstantiateJewel(int colorId, GameCell& cell) {
    Jewel& jewel = jewelPool.UseObject(layers_.BoardJewelLayer.Get());
    PutOn(jewel, colorId, cell);
    return jewel;
}

// The cell is linked first, since `Seat` reads it to choose the parent and the place. The jewel
// must not be in `jewels_` yet, or it would be listed twice.
void LiveBoard::PutOn(Jewel& jewel, int colorId, GameCell& cell) {
    jewel.SetCurrentCell(&cell);
    jewel.Initialize(colorId, {sprites_.GetSelectSprite(colorId), sprites_.GetCompleteSprite(colorId)},
                     effects_);
    Seat(jewel);
    jewels_.emplace_back(jewel);
}

// A trip through the pool deactivates each jewel, moves it under the pool and back, and activates it again,
// all of which a large board pays for in misses of the cache. The jewels that are there are reset and used
// again instead, in the order in which the pool would hand them back, the last returned first.
void LiveBoard::ReplaceAllJewels(std::span<const JewelSeat> seats) {
    // With A, B, C in the list, `reused` becomes C, B, A. Two seats then keep C and B, in that
    // order, and send A to the pool; four seats use all three and take one more from it. Empty
    // handles are dropped.
    std::vector<Jewel*> reused;
    reused.reserve(jewels_.size());
    for (const auto& jewel : std::exchange(jewels_, {}) | std::views::reverse) {
        if (jewel) reused.push_back(jewel.Get());
    }
    // Reset in the order of the list, as they would be returned. All leave their cells before any takes one,
    // since the new layout may swap them.
    const size_t kept = std::min(reused.size(), seats.size());
    for (Jewel* spare : std::span(reused).subspan(kept) | std::views::reverse) jewelPool.RecycleObject(spare);
    for (Jewel* jewel : std::span(reused).first(kept) | std::views::reverse) jewel->ResetPoolState();

    jewels_.reserve(seats.size());
    for (size_t i = 0; i < seats.size(); ++i) {
        if (i >= kept) {
            InstantiateJewel(seats[i].colorId, *seats[i].cell);
            continue;
        }
        Jewel& jewel = *reused[i];
        // This jewel skips the pool, which would have activated it.
        jewel.GetObject().SetActive(true);
        PutOn(jewel, seats[i].colorId, *seats[i].cell);
        // One taken from the pool comes last among its new siblings; a board jewel is put in order below.
        if (jewel.IsInTray()) jewel.GetObject().SetAsLastSibling();
    }
    RefreshBoardJewelSiblingOrder();
}

void LiveBoard::CreateBorderPiece(const rules::OutlinePiece& piece) {
    using enum rules::OutlineShape;
    const bool straight = piece.shape == Horizontal || piece.shape == Vertical;
    const SpriteRef& sprite = piece.shape == Horizontal ? assets_.borderHorizontalSprite
                              : piece.shape == Vertical ? assets_.borderVerticalSprite
                              : piece.shape == Convex   ? assets_.borderConvexSprite
                                                        : assets_.borderConcaveSprite;
    // A corner without a sprite is left out, but a straight piece is made even without one.
    if (!sprite && !straight) return;
    BorderPiece& border = borderPool.UseObject(layers_.BoardBorderLayer.Get());
    border.Setup(sprite, piece, straight);
    AllBorders.emplace_back(border);
}

std::vector<Handle<Jewel>> LiveBoard::TakeOffTheirCells(std::span<const rules::Move> plan) const {
    std::vector<Handle<Jewel>> jewels;
    jewels.reserve(plan.size());
    // Each `from` must hold a jewel, and no two moves may share one, since the first would leave
    // the cell empty for the second. The jewels stay in `jewels_` while they have no cell.
    for (const rules::Move& move : plan) jewels.emplace_back(JewelAt(move.from))->SetCurrentCell(nullptr);
    return jewels;
}

// The jewel must have a cell. Comparing the parent as well rules out one that merely passes over
// its slot while it hangs under another object.
bool LiveBoard::RestsOnItsSlot(const Jewel& jewel) {
    const SceneObject& slot = jewel.CurrentCell()->GetObject();
    return jewel.GetObject().Parent() == &slot &&
           Distance(jewel.GetObject().WorldPosition(), slot.WorldPosition()) <= AtRestWorldDistance;
}

void LiveBoard::SnapJewelVisualToCurrentCell(Jewel& jewel) const {
    // A jewel in the air has no cell, and `Seat` needs one.
    if (!jewel.CurrentCell()) return;
    Seat(jewel);
    if (!jewel.IsInTray()) DrawInTurn(jewel);
}

void LiveBoard::Seat(Jewel& jewel) const {
    SceneObject& object = jewel.GetObject();
    SceneObject& cell = jewel.CurrentCell()->GetObject();
    // Comes first, since a tween left running could move the jewel off the place set below.
    KillTweens(object);
    if (jewel.IsInTray()) {
        object.SetParent(&cell, Keep::Local);
        object.SetPlacement({.sizeDelta = Vec2::All(rules::BufferTrayJewelSize)});
    } else {
        object.SetParent(layers_.BoardJewelLayer.Get(), Keep::Local);
        // The position is copied from one parent to another, so the jewel layer must line up with
        // the layer of the cells.
        object.SetPlacement({.anchoredPosition = cell.AnchoredPosition(), .sizeDelta = cell.SizeDelta()});
    }
}

// The others are in order already, so a landing only has to find the jewel that it goes in front of.
void LiveBoard::DrawInTurn(Jewel& jewel) const {
    // Jewels under another parent are skipped, as they are not siblings. For a landing on index 4,
    // with 5 empty, 6 holding a jewel outside the layer and 7 a seated one, the jewel goes just
    // before that of 7.
    const int index = cellIndexAt_.Get(jewel.CurrentCell()->GridPosition());
    for (const auto& cell : std::span(cells_).subspan(index + 1)) {
        const Jewel* next = cell->OccupyingJewel();
        if (next && layers_.BoardJewelLayer == next->GetObject().Parent()) {
            jewel.GetObject().MoveBefore(next->GetObject());
            return;
        }
    }
    jewel.GetObject().SetAsLastSibling();
}

// Making each jewel the last in turn leaves them in the order of `cells_`, whatever their order
// was before.
void LiveBoard::RefreshBoardJewelSiblingOrder() const {
    for (const auto& cell : cells_) {
        if (cell->Type() == CellType::Board && !cell->IsEmpty())
            cell->OccupyingJewel()->GetObject().SetAsLastSibling();
    }
}

void LiveBoard::RecycleJewel(Jewel& jewel) {
    std::erase(jewels_, &jewel);
    jewelPool.RecycleObject(&jewel);
}

void LiveBoard::RecycleAllJewelsOnly() {
    for (const auto& jewel : std::exchange(jewels_, {})) jewelPool.RecycleObject(jewel.Get());
}

void LiveBoard::RecycleTrayCells() {
    // The test itself returns the cell to the pool, which works because each element is tested
    // exactly once.
    std::erase_if(cells_, [this](const auto& cell) {
        if (cell->Type() != CellType::Buffer) return false;
        cellPool.RecycleObject(cell.Get());
        return true;
    });
    // Erasing shifts the cells behind: one at index 20 with 5 tray cells before it is now at 15.
    IndexCells();
}

Task<> LiveBoard::RecycleAllPoolableObjectsAsync(int batchSize) {
    // Jewels go first because a seated tray jewel is a child of its cell and would otherwise be
    // carried along with it.
    co_await RecycleAsync(&jewels_, &jewelPool, batchSize);
    co_await RecycleAsync(&cells_, &cellPool, batchSize);
    co_await RecycleAsync(&AllBorders, &borderPool, batchSize);
}

Task<> LiveBoard::EnsurePoolsForLevelDataAsync(int batchSize) {
    const int cells = std::max(CountBoardGenerationNeeds(level_->CompleteBoard) + rules::MaxBufferTraySlots,
                               MinPoolWarmCells);
    const int jewels = std::max(CountBoardGenerationNeeds(level_->InitialBoard), MinPoolWarmJewels);
    // Only idle objects count, so what the old board still holds does not help here. If 130 cells
    // are needed, 100 are idle and a batch is 20, two frames add 20 and then 10. The loop lasts
    // until both pools have enough, so the one that is ready sooner is asked for zero or fewer.
    while (cellPool.InactiveCount() < cells || jewelPool.InactiveCount() < jewels) {
        cellPool.WarmBatch(std::min(cells - cellPool.InactiveCount(), batchSize));
        jewelPool.WarmBatch(std::min(jewels - jewelPool.InactiveCount(), batchSize));
        co_await NextFrame();
    }
}

}  // namespace brightmere
