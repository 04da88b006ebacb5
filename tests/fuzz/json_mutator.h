// Changes a JSON text as a tree. Nearly every change of single bytes ends in the parser, and never reaches
// the code that reads the values.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brightmere::testing {

class JsonMutator {
public:
    /// Nothing unless every seed is JSON.
    static std::optional<JsonMutator> For(const std::vector<std::string>& seeds);

    /// One value is replaced, removed, repeated, swapped or added. Nothing when `text` is not JSON.
    std::optional<std::string> Mutate(const std::string& text, unsigned seed);

private:
    using Json = nlohmann::ordered_json;

    template <class Items>
    auto& AnyOf(Items& items) {
        return *std::next(items.begin(), random_() % items.size());
    }

    void Change(Json& value);
    void ChangeList(Json& list);
    void ChangeObject(Json& object);

    std::minstd_rand random_;
    /// Every member of every object of the seeds, and every item of their lists.
    std::vector<std::pair<std::string, Json>> members_;
    std::vector<Json> items_;
};

}  // namespace brightmere::testing
