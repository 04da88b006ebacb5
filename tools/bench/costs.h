// What frames and operations cost, by the scene that they belong to, and the statistics of those costs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brightmere::bench {

/// Times are in milliseconds. What was not measured is 0.
struct Cost {
    double update = 0;
    /// The update and the building of the batches.
    double own = 0;
    /// That, and drawing them to the last pixel.
    double whole = 0;
    /// The yardstick's drawing of the same quads.
    double bare = 0;
    double drawCalls = 0;
};

using Series = std::vector<Cost>;
using Costs = std::map<std::string, Series>;

/// Gives each cost of `least` the smaller of it and the same cost in `round`; an empty `least` takes `round`.
void KeepLeast(Costs& least, const Costs& round);
/// Runs `play` in `rounds` fresh processes. They all play the same frames, so each frame is given the least
/// that it took in any of them: the machine's other work drops out, and what is slow every time stays.
Costs LeastOfRounds(int rounds, const std::function<Costs()>& play);

/// By nearest rank, among the costs for which `part` was measured, and 0 gives the least; throws when there
/// is none.
double Percentile(const Series& series, double Cost::* part, int percent);
double Median(const Series& series, double Cost::* part);
double Largest(const Series& series, double Cost::* part);

}  // namespace brightmere::bench
