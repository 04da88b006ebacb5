/*
 * Demangles type names and cuts off the project's namespace, or outer scopes too.
 */
#include "engine/base/type_name.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace brightmere {

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so the result needs `free`.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    constexpr std::string_view Project = "brightmere::";
    std::string_view name = demangled ? demangled.get() : type.name();
    if (name.starts_with(Project)) name.remove_prefix(Project.size());
    return std::string(name);
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    // Starting at the first '<' skips scopes in template arguments: "A::Box<B::C>" gives
    // "Box<B::C>".
    const size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace brightmere
