// Finds a type by its name, so that the start scene can list its procedures as text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/base/type_name.h"

namespace brightmere::Utility {

class Assembly {
public:
    struct Type {
        std::string fullName;
        std::unique_ptr<Object> (*create)();
    };

    /// Only registered types can be found.
    template <std::derived_from<Object>... T>
    static void Register() {
        (Register({TypeName(typeid(T)), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); }}),
         ...);
    }

    /// Null for an unknown name; an empty one throws `std::invalid_argument`.
    static const Type* GetType(std::string_view typeName);

private:
    static void Register(const Type& type);
};

}  // namespace brightmere::Utility
