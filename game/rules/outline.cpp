/*
 * Finds where filled cells of a level meet empty ones and lays frame pieces along those borders.
 * Tracer scans the horizontal grid lines, then the vertical ones, merging neighbouring edges into
 * straight pieces, and then visits the grid points for corners, which therefore come later in
 * drawing order. Pieces go into the last batch of one list, split both by lines scanned and by
 * pieces made.
 */
#include "game/rules/outline.h"

#include "game/data/const.h"

namespace brightmere::rules {
namespace {

constexpr int LinesPerFrame = 4;

constexpr OutlineTurn Unturned{};
constexpr OutlineTurn HalfTurn{.degrees = 180};
constexpr OutlineTurn MirroredX{.mirrorX = true};
constexpr OutlineTurn MirroredY{.mirrorY = true};

/// Which side of a unit of a grid line has a cell, when only one has. Before is above, or to the left.
enum class Edge { None, CellBefore, CellAfter };

class Tracer {
public:
    Tracer(const LevelData& level, float cellSize, int batchSize)
        : level_(level), cellSize_(cellSize), batchSize_(batchSize) {}

    std::vector<OutlineBatch> Trace() {
        const auto [columns, rows] = level_.Grid;
        // Add writes to the last batch, so one must exist before the scan. The ones before it stay
        // empty: with 10 rows there are 3 batches, and filling starts at the third.
        batches_.resize(1 + rows / LinesPerFrame);
        ForEachLine(rows, [this](int y) { TraceLine(OutlineShape::Horizontal, y, level_.Grid.Width); });
        ForEachLine(columns, [this](int x) { TraceLine(OutlineShape::Vertical, x, level_.Grid.Height); });
        ForEachLine(rows, [this](int y) {
            for (int x = 0; x <= level_.Grid.Width; ++x) TraceCorner(x, y);
        });
        return std::move(batches_);
    }

private:
    // The scans also ask for row or column -1 and for the one past the end, and rely on NoColor
    // there to close the frame.
    bool IsFilled(int x, int y) const { return level_.ExpectedColorAt({x, y}) != NoColor; }

    Vec2 Vertex(float x, float y) const {
        return {cellSize_ * (x - level_.Grid.Width / 2.0f), cellSize_ * (level_.Grid.Height / 2.0f - y)};
    }

    template <class Action>
    void ForEachLine(int last, Action trace) {
        for (int line = 0; line <= last; ++line) {
            trace(line);
            if ((line + 1) % LinesPerFrame == 0) batches_.emplace_back();
        }
    }

    void Add(const OutlinePiece& piece) {
        batches_.back().push_back(piece);
        // The count runs on when ForEachLine opens a batch, so a batch may close early but cannot
        // exceed batchSize, which must not be 0. With 10, a batch cut off at 7 pieces is followed
        // by one of at most 3.
        if (++pieceCount_ % batchSize_ == 0) batches_.emplace_back();
    }

    Edge EdgeAt(OutlineShape shape, int line, int along) const {
        const bool horizontal = shape == OutlineShape::Horizontal;
        const bool before = horizontal ? IsFilled(along, line - 1) : IsFilled(line - 1, along);
        const bool after = horizontal ? IsFilled(along, line) : IsFilled(line, along);
        if (before == after) return Edge::None;
        return before ? Edge::CellBefore : Edge::CellAfter;
    }

    void TraceLine(OutlineShape shape, int line, int length) {
        Edge run = Edge::None;
        int runStart = 0;
        // The extra step past the end finds no cell on either side, which ends a run that reaches
        // the border. A run also ends where the filled side switches.
        for (int along = 0; along <= length; ++along) {
            const Edge edge = EdgeAt(shape, line, along);
            if (edge == run) continue;
            if (run != Edge::None) AddStraight(shape, line, runStart, along, run);
            run = edge;
            runStart = along;
        }
    }

    /// The corners reach half a cell into the run, so a run of one cell needs no straight piece.
    void AddStraight(OutlineShape shape, int line, int from, int to, Edge edge) {
        if (to - from < 2) return;
        const bool horizontal = shape == OutlineShape::Horizontal;
        // A run from 1 to 4 is centred on 2.5 and gets a piece 2 cells long, from 1.5 to 3.5.
        const float middle = (from + to) / 2.0f;
        // A turn of -90 moves the board side from the right to below, and -180 more moves it to
        // the opposite side.
        const float degrees = (horizontal ? -90 : 0) + (edge == Edge::CellBefore ? -180 : 0);
        Add({.shape = shape,
             .position = horizontal ? Vertex(middle, line) : Vertex(line, middle),
             .size = {cellSize_ * Const::BorderBaseWidth / Const::JewelSize, cellSize_ * (to - from - 1)},
             .turn = {degrees}});
    }

    void TraceCorner(int x, int y) {
        const bool topLeft = IsFilled(x - 1, y - 1);
        const bool topRight = IsFilled(x, y - 1);
        const bool bottomLeft = IsFilled(x - 1, y);
        const bool bottomRight = IsFilled(x, y);
        const int filled = topLeft + topRight + bottomLeft + bottomRight;
        // Two filled cells side by side are part of a straight run. Two that touch at this point
        // alone count as concave and get two pieces, one for each gap.
        const bool diagonal = filled == 2 && topLeft == bottomRight;
        if (filled != 1 && filled != 3 && !diagonal) return;

        // A convex corner is turned towards its cell, and a concave one towards each gap.
        const bool convex = filled == 1;
        const auto addTowards = [&](bool quadrantFilled, OutlineTurn turn) {
            if (quadrantFilled != convex) return;
            Add({convex ? OutlineShape::Convex : OutlineShape::Concave,
                 Vertex(x, y),
                 {cellSize_, cellSize_},
                 turn});
        };
        addTowards(topLeft, HalfTurn);
        addTowards(topRight, MirroredY);
        addTowards(bottomRight, Unturned);
        addTowards(bottomLeft, MirroredX);
    }

    const LevelData& level_;
    float cellSize_;
    int batchSize_;
    int pieceCount_ = 0;
    std::vector<OutlineBatch> batches_;
};

}  // namespace

std::vector<OutlineBatch> TraceOutline(const LevelData& level, float cellSize, int batchSize) {
    return Tracer(level, cellSize, batchSize).Trace();
}

}  // namespace brightmere::rules
