/*
 * Makes new inputs by parsing a text, changing one place in its tree and writing it out again. For
 * first gathers copies of the members and list items of the seeds, and the Change methods draw on
 * them for replacements and additions. Mutate seeds the shared generator on each call, so the same
 * text, seed and stock give the same result.
 */
#include "tests/fuzz/json_mutator.h"

#include <algorithm>
#include <functional>

namespace brightmere::testing {
namespace {

using Json = nlohmann::ordered_json;

const Json AwkwardValues = Json::parse(R"([
    0, 1, -1, 2, 12, 1000, 65536, 2147483647, -2147483648, 2147483648, 9223372036854775807, -9223372036854775808,
    18446744073709551615, 0.5, -0.5, 1e-45, 1e-30, 1e19, 3.4e38, -3.4e38, 1e308,
    "", ".", "0", "-1", "2147483647", "1e999", "nan", "\u0000", "{}", "{0}%s", true, false, null, [], {}])");

// The value itself goes in before its inner ones, so the result always holds at least the root.
// The pointers last until a container in the tree changes.
void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) Collect(inner, values);
}

std::vector<Json*> ValuesOf(Json& tree) {
    std::vector<Json*> values;
    Collect(tree, values);
    return values;
}

}  // namespace

std::optional<JsonMutator> JsonMutator::For(const std::vector<std::string>& seeds) {
    JsonMutator mutator;
    for (const std::string& seed : seeds) {
        Json tree = Json::parse(seed, nullptr, false);
        if (tree.is_discarded()) return std::nullopt;
        for (const Json* value : ValuesOf(tree)) {
            if (value->is_array()) mutator.items_.insert(mutator.items_.end(), value->begin(), value->end());
            if (!value->is_object()) continue;
            for (const auto& [key, member] : value->items()) mutator.members_.emplace_back(key, member);
        }
    }
    return mutator;
}

std::optional<std::string> JsonMutator::Mutate(const std::string& text, unsigned seed) {
    Json tree = Json::parse(text, nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    random_.seed(seed);
    std::vector<Json*> values = ValuesOf(tree);
    // Lists are few among the values, and their order is what many faults depend on.
    const auto isList = [](const Json* value) { return value->is_array(); };
    // The check for a list comes before the erasing, since AnyOf cannot pick from an empty vector.
    if (random_() % 4 == 0 && std::ranges::any_of(values, isList)) std::erase_if(values, std::not_fn(isList));
    Json& value = *AnyOf(values);
    Json& other = *AnyOf(values);
    // Containers are not swapped, because one of the two might lie inside the other.
    if (value.is_primitive() && value.type() == other.type() && random_() % 2 == 0) {
        value.swap(other);
    } else {
        Change(value);
    }
    return tree.dump();
}

void JsonMutator::Change(Json& value) {
    const unsigned choice = random_() % 8;
    if (choice > 1 && value.is_array() && !value.empty()) return ChangeList(value);
    if (choice > 1 && value.is_object()) return ChangeObject(value);
    if (choice > 5 && value.is_number_integer()) {
        // Widened first, so that 2147483647 + 1 gives 2147483648 and does not overflow.
        value = int64_t{value.get<int>()} + (choice == 6 ? 1 : -1);
    } else {
        value = choice % 3 == 1 ? AnyOf(members_).second : AnyOf(AwkwardValues);
    }
}

void JsonMutator::ChangeList(Json& list) {
    const unsigned choice = random_() % 3;
    if (choice == 0) return list.erase(random_() % list.size());
    // This must be a copy: inserting may move the elements of the list, and a reference to one of
    // them would dangle.
    const Json item = choice == 1 || items_.empty() ? AnyOf(list) : AnyOf(items_);
    list.insert(std::next(list.begin(), random_() % (list.size() + 1)), item);
}

void JsonMutator::ChangeObject(Json& object) {
    if (!object.empty() && random_() % 2 == 0) {
        object.erase(std::next(object.begin(), random_() % object.size()));
    } else {
        const auto& [key, member] = AnyOf(members_);
        // A key that the object already has gets the new value in its old place.
        object[key] = member;
    }
}

}  // namespace brightmere::testing
