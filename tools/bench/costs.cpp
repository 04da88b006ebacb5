#include "tools/bench/costs.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/bench/processes.h"

namespace brightmere::bench {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cost, update, own, whole, bare, drawCalls)

namespace {

void KeepLeast(Series& least, const Series& round) {
    if (least.size() != round.size()) throw std::runtime_error("two rounds played different frames");
    for (size_t i = 0; i < least.size(); ++i) {
        for (const auto part : {&Cost::update, &Cost::own, &Cost::whole, &Cost::bare})
            least[i].*part = std::min(least[i].*part, round[i].*part);
    }
}

}  // namespace

Costs LeastOfRounds(int rounds, const std::function<Costs()>& play) {
    auto least = InChildProcess(play).get<Costs>();
    for (int round = 1; round < rounds; ++round) {
        for (const auto& [scene, series] : InChildProcess(play).get<Costs>()) KeepLeast(least[scene], series);
    }
    return least;
}

double Percentile(const Series& series, double Cost::* part, int percent) {
    std::vector<double> values;
    for (const Cost& cost : series) {
        if (cost.*part > 0) values.push_back(cost.*part);
    }
    if (values.empty()) throw std::runtime_error("a scene has nothing measured");
    std::ranges::sort(values);
    return values[(values.size() * percent - 1) / 100];
}

double Median(const Series& series, double Cost::* part) {
    return Percentile(series, part, 50);
}

double Largest(const Series& series, double Cost::* part) {
    return Percentile(series, part, 100);
}

}  // namespace brightmere::bench
