/*
 * Keeps the process-wide table of targets and the hashes of content already seen, and checks how
 * damaged input is refused.
 */
#include "tests/fuzz/target.h"

#include <unordered_set>

#include "engine/assets/asset.h"

namespace brightmere::testing {

// A static local, so that it exists before the first static initialiser in another file registers
// a target.
std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>>& FuzzTargets() {
    static std::map<std::string, std::function<std::unique_ptr<FuzzTarget>()>> targets;
    return targets;
}

bool IsFirstSight(std::string_view content) {
    static std::unordered_set<size_t> seen;
    return seen.insert(std::hash<std::string_view>()(content)).second;
}

// Exceptions of other types pass through to the caller.
void UnlessRefused(const std::function<void()>& read) try { read(); } catch (const AssetError& error) {
    EXPECT_THAT(error.what(), HasSubstr(InputName));
}

}  // namespace brightmere::testing
