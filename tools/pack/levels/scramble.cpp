#include "tools/pack/levels/scramble.h"

#include <algorithm>
#include <map>
#include <random>
#include <utility>
#include <vector>

namespace brightmere::pack {
namespace {

using Cells = std::vector<int>;

/// How well a colour suits a patch, by what it would touch there. Patches that merge outgrow the size that
/// was asked for, and a group that straddles two seat colours leaves two small gaps instead of a large one.
constexpr int ApartFitPercent = 100;
constexpr int MergingFitPercent = 60;
constexpr int StraddlingFitPercent = 40;

/// All eight, since jewels join across corners too.
Cells Neighbours(const KeyGrid& grid, int cell) {
    const int column = cell % grid.width;
    const int row = cell / grid.width;
    Cells neighbours;
    for (int y = std::max(row - 1, 0); y <= std::min(row + 1, grid.Height() - 1); ++y) {
        for (int x = std::max(column - 1, 0); x <= std::min(column + 1, grid.width - 1); ++x) {
            if (x != column || y != row) neighbours.push_back(y * grid.width + x);
        }
    }
    return neighbours;
}

Cells LikeNeighbours(const KeyGrid& grid, int cell) {
    Cells neighbours = Neighbours(grid, cell);
    std::erase_if(neighbours, [&](int other) { return grid.keys[other] != grid.keys[cell]; });
    return neighbours;
}

/// The region of one key around `root`, ordered so that any first part of it is connected and compact.
Cells GrowRegion(const KeyGrid& grid, int root) {
    const auto nearness = [&](int cell) {
        const int dx = cell % grid.width - root % grid.width;
        const int dy = cell / grid.width - root / grid.width;
        return std::pair(dx * dx + dy * dy, cell);
    };
    std::vector<bool> reached(grid.keys.size());
    reached[root] = true;
    Cells region;
    for (Cells frontier{root}; !frontier.empty();) {
        const auto nearest = std::ranges::min_element(frontier, {}, nearness);
        region.push_back(*nearest);
        frontier.erase(nearest);
        for (const int cell : LikeNeighbours(grid, region.back())) {
            if (!reached[cell]) frontier.push_back(cell);
            reached[cell] = true;
        }
    }
    return region;
}

class Dealer {
public:
    Dealer(const KeyGrid& picture, const ScrambleSettings& settings)
        : picture_(picture),
          settings_(settings),
          random_(settings.seed),
          openSeats_(picture),
          layout_(picture) {}

    KeyGrid Deal() {
        KeepDetails();
        jewelsLeft_ = openSeats_.Counts();
        for (KeyCounts seats = jewelsLeft_; !seats.empty(); seats = openSeats_.Counts()) {
            DealPatch(MostCrowded(seats));
        }
        return layout_;
    }

private:
    /// The standard fixes the generator's output but not that of its distributions.
    int RandomBelow(int limit) { return static_cast<int>(random_() % static_cast<std::uint32_t>(limit)); }

    void KeepDetails() {
        KeyGrid unvisited = openSeats_;
        for (int root = 0; root < unvisited.Size(); ++root) {
            if (unvisited.keys[root] == NoCell) continue;
            const Cells region = GrowRegion(unvisited, root);
            for (const int cell : region) {
                unvisited.keys[cell] = NoCell;
                if (std::ssize(region) <= settings_.keptDetailCells) openSeats_.keys[cell] = NoCell;
            }
        }
    }

    /// The colour most in danger of being left with nothing but its own jewels for its seats.
    char MostCrowded(const KeyCounts& seatsLeft) const {
        const auto crowd = [&](const auto& seats) { return seats.second + jewelsLeft_.at(seats.first); };
        return std::ranges::max_element(seatsLeft, {}, crowd)->first;
    }

    void DealPatch(char seat) {
        Cells patch = CutPatch(seat);
        const char jewel = DrawJewel(seat, patch);
        if (std::ssize(patch) > jewelsLeft_[jewel]) patch.resize(jewelsLeft_[jewel]);
        for (const int cell : patch) {
            layout_.keys[cell] = jewel;
            openSeats_.keys[cell] = NoCell;
            --jewelsLeft_[jewel];
        }
    }

    /// Cuts from a corner, and takes a small remainder along, so that no slivers are left behind.
    Cells CutPatch(char seat) {
        Cells patch = GrowRegion(openSeats_, DrawCorner(seat));
        if (std::ssize(patch) > settings_.patchCells * 3 / 2) patch.resize(settings_.patchCells);
        return patch;
    }

    int DrawCorner(char seat) {
        std::map<std::size_t, Cells> byNeighbourCount;
        for (int cell = 0; cell < openSeats_.Size(); ++cell) {
            if (openSeats_.keys[cell] != seat) continue;
            byNeighbourCount[LikeNeighbours(openSeats_, cell).size()].push_back(cell);
        }
        const Cells& corners = byNeighbourCount.begin()->second;
        return corners[RandomBelow(static_cast<int>(corners.size()))];
    }

    int FitPercent(char seat, const Cells& patch, char jewel) const {
        int fit = ApartFitPercent;
        for (const int cell : patch) {
            for (const int other : Neighbours(picture_, cell)) {
                const char otherSeat = picture_.keys[other];
                if (layout_.keys[other] != jewel || otherSeat == jewel) continue;
                if (otherSeat != seat) return StraddlingFitPercent;
                fit = MergingFitPercent;
            }
        }
        return fit;
    }

    /// One of the other colours that suit the patch best, the likelier the more of it is left; the
    /// seat's own colour when there is no other.
    char DrawJewel(char seat, const Cells& patch) {
        std::map<int, std::string, std::greater<>> bagsByFit;
        for (const auto& [key, left] : jewelsLeft_) {
            if (key == seat || left == 0) continue;
            const int filled = std::min(left, static_cast<int>(patch.size()));
            bagsByFit[filled * FitPercent(seat, patch, key)].append(left, key);
        }
        if (bagsByFit.empty()) return seat;
        const std::string& bag = bagsByFit.begin()->second;
        return bag[RandomBelow(static_cast<int>(bag.size()))];
    }

    const KeyGrid& picture_;
    ScrambleSettings settings_;
    std::mt19937 random_;
    /// The picture, less the cells that have their jewel.
    KeyGrid openSeats_;
    KeyGrid layout_;
    KeyCounts jewelsLeft_;
};

}  // namespace

KeyGrid Scramble(const KeyGrid& picture, const ScrambleSettings& settings) {
    return Dealer(picture, settings).Deal();
}

}  // namespace brightmere::pack
