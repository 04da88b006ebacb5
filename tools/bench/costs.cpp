/*
 * Merges the costs of repeated rounds frame by frame, keeping the least, and takes percentiles of
 * the result. Each round is played in a child process and comes back as JSON.
 */
#include "tools/bench/costs.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/bench/processes.h"

namespace brightmere::bench {

// A field that is not listed here would not survive the trip through JSON.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cost, update, own, whole, bare, drawCalls)

namespace {

// Each time is reduced by itself: an update of 2 and own of 5, then 3 and 4, leave 2 and 4.
// `drawCalls` is a count and stays as the first round had it.
void KeepLeastOf(Series& least, const Series& round) {
    if (least.size() != round.size()) throw std::runtime_error("two rounds played different frames");
    for (size_t i = 0; i < least.size(); ++i) {
        for (const auto part : {&Cost::update, &Cost::own, &Cost::whole, &Cost::bare})
            least[i].*part = std::min(least[i].*part, round[i].*part);
    }
}

}  // namespace

void KeepLeast(Costs& least, const Costs& round) {
    if (least.empty()) {
        least = round;
        return;
    }
    // A scene that `least` lacks gets an empty series here, so it throws unless the round's series
    // is empty too.
    for (const auto& [scene, series] : round) KeepLeastOf(least[scene], series);
}

Costs LeastOfRounds(int rounds, const std::function<Costs()>& play) {
    Costs least;
    for (int round = 0; round < rounds; ++round) KeepLeast(least, InChildProcess(play).get<Costs>());
    return least;
}

double Percentile(const Series& series, double Cost::* part, int percent) {
    std::vector<double> values;
    for (const Cost& cost : series) {
        if (cost.*part > 0) values.push_back(cost.*part);
    }
    if (values.empty()) throw std::runtime_error("a scene has nothing measured");
    std::ranges::sort(values);
    // The rank is rounded up: of 150 values the 99th percentile gives 14850, then index 148, which
    // is the 149th smallest. Of 4 values the median is the second.
    const size_t rank = values.size() * percent;
    return values[rank == 0 ? 0 : (rank - 1) / 100];
}

double Median(const Series& series, double Cost::* part) {
    return Percentile(series, part, 50);
}

double Largest(const Series& series, double Cost::* part) {
    return Percentile(series, part, 100);
}

}  // namespace brightmere::bench
