// Readable names of types, for registries, state machines and messages.
#pragma once

#include <string>
#include <typeinfo>

namespace brightmere {

/// The name as the source spells it, without the project's namespace: "GameProcedure::GameLoadState".
std::string TypeName(const std::type_info& type);

/// The name without any outer scope: "GameLoadState".
std::string ShortTypeName(const std::type_info& type);

}  // namespace brightmere
