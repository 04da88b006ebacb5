/*
 * Maps full type names to their factories for the whole process: `Register` fills the map and
 * `GetType` searches it.
 */
#include "framework/core/assembly.h"

#include <map>
#include <stdexcept>

#include "framework/core/statics_for_tests.h"

namespace brightmere::Utility {

namespace {

std::map<std::string, Assembly::Type, std::less<>> s_CachedTypes;

}  // namespace

void Assembly::Register(const Type& type) {
    // A name registered again gets the new factory.
    s_CachedTypes.insert_or_assign(type.fullName, type);
}

const Assembly::Type* Assembly::GetType(std::string_view typeName) {
    if (typeName.empty()) throw std::invalid_argument("Type name is invalid.");
    const auto found = s_CachedTypes.find(typeName);
    // Map nodes do not move, so this pointer outlives later registrations.
    return found == s_CachedTypes.end() ? nullptr : &found->second;
}

}  // namespace brightmere::Utility

namespace brightmere::testing {

void ResetAssembly() {
    Utility::s_CachedTypes.clear();
}

}  // namespace brightmere::testing
