// Records that name their members for the JSON serialiser, and the registry of their types.
//
//     void Reward::BindMembers(JsonMembers& members) {
//         members("amount", amount);   // a number, text, vector, list, map or optional; a record, or a
//         members("next", next);       // shared_ptr to one; or anything with to_json and from_json
//     }
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/type_name.h"

namespace brightmere {

class JsonMembers;

class JsonRecord {
public:
    virtual ~JsonRecord() = default;

    /// An override calls its base class's first.
    virtual void BindMembers(JsonMembers& members) = 0;
};

/// A record of game data that is made only through a `ScriptableRecordConverter`.
class ScriptableRecord : public JsonRecord {};

struct RecordType {
    std::string fullName;
    std::shared_ptr<JsonRecord> (*create)();

    template <std::derived_from<JsonRecord> T>
    static RecordType Of() {
        return {TypeName(typeid(T)), []() -> std::shared_ptr<JsonRecord> { return std::make_shared<T>(); }};
    }
};

/// Turns types into the names that JSON knows them by, and back. A file can name only registered types.
class ElementDataBinder {
public:
    template <std::derived_from<JsonRecord>... T>
    static void Register() {
        (Register(RecordType::Of<T>()), ...);
    }

    static std::string BindToName(const std::type_info& type) { return TypeName(type); }
    /// Ignores a library's name after a comma. Null for a type that is not registered.
    static const RecordType* BindToType(std::string_view typeName);

private:
    static void Register(const RecordType& type);
};

template <std::derived_from<ScriptableRecord> T>
class ScriptableRecordConverter {
public:
    /// Null unless the requested type is a `T`.
    static std::shared_ptr<T> Create(const RecordType& requested) {
        return std::dynamic_pointer_cast<T>(requested.create());
    }
};

}  // namespace brightmere
