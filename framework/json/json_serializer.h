// Turns values into JSON and back, by a set of settings. Every fault is thrown.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/json/json_converters.h"
#include "framework/json/json_record.h"

namespace brightmere {

struct JsonSettings {
    /// Members that hold false or 0.
    bool writeDefaultValues = true;
    bool writeNullValues = true;
    bool ignoreUnknownMembers = true;
    /// A member that leads back to a record being written is left out, instead of being an error.
    bool ignoreReferenceLoops = false;
    /// A record that is not of its declared type says what it is, in a member "$type".
    bool typeNames = false;
    /// Floats and vectors take the forms of json_converters.h.
    bool converters = false;
};

class JsonSerializer {
public:
    using Json = nlohmann::ordered_json;

    explicit JsonSerializer(const JsonSettings& settings) : settings_(settings) {}

    /// Deeper nesting is refused, so that no file can overflow the stack.
    static Json Parse(std::string_view text);

    template <class T>
    Json Write(const T& value) {
        if constexpr (std::derived_from<T, JsonRecord>) {
            return WriteRecord(value, typeid(T));
        } else if constexpr (JsonVector<T>) {
            return VectorConverter<T>::Write(value, settings_.converters);
        } else if constexpr (std::is_same_v<T, float>) {
            return settings_.converters ? FloatDecimalJsonConverter::Write(value) : Json(value);
        } else {
            return nlohmann::json(value);
        }
    }
    template <class T>
    Json Write(const std::shared_ptr<T>& value) {
        return value ? Write(*value) : Json();
    }
    template <class T>
    Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json();
    }
    template <class T>
    Json Write(const std::vector<T>& values) {
        Json list = Json::array();
        for (const T& value : values) {
            if (Json item = Write(value); !item.is_discarded()) list.push_back(std::move(item));
        }
        return list;
    }
    template <class T>
    Json Write(const std::map<std::string, T>& values) {
        Json object = Json::object();
        for (const auto& [key, value] : values) {
            if (Json item = Write(value); !item.is_discarded()) object[key] = std::move(item);
        }
        return object;
    }

    /// A record keeps the members that `json` does not mention.
    template <class T>
    void Read(const Json& json, T& value) {
        if constexpr (std::derived_from<T, JsonRecord>) {
            ReadRecord(json, value);
        } else if constexpr (JsonVector<T>) {
            value = VectorConverter<T>::Read(json);
        } else if constexpr (std::is_same_v<T, float>) {
            value = settings_.converters ? FloatDecimalJsonConverter::Read(json) : json.get<float>();
        } else {
            nlohmann::json(json).get_to(value);
        }
    }
    template <std::derived_from<JsonRecord> T>
    void Read(const Json& json, std::shared_ptr<T>& value) {
        if (json.is_null()) return value.reset();
        if (const RecordType* named = NamedType(json)) {
            value = std::dynamic_pointer_cast<T>(named->create());
            if (!value) throw std::invalid_argument(named->fullName + " is not a " + TypeName(typeid(T)));
        } else if constexpr (!std::is_abstract_v<T>) {
            if (!value) value = std::make_shared<T>();
        }
        if (!value) throw std::invalid_argument("cannot create a " + TypeName(typeid(T)));
        ReadRecord(json, *value);
    }
    template <class T>
    void Read(const Json& json, std::optional<T>& value) {
        if (json.is_null()) return value.reset();
        Read(json, value.emplace());
    }
    template <class T>
    void Read(const Json& json, std::vector<T>& values) {
        values.clear();
        for (const Json& item : json.get_ref<const Json::array_t&>()) {
            T value{};
            Read(item, value);
            values.push_back(std::move(value));
        }
    }
    template <class T>
    void Read(const Json& json, std::map<std::string, T>& values) {
        for (const auto& [key, item] : json.get_ref<const Json::object_t&>()) Read(item, values[key]);
    }

private:
    /// Gives a discarded value for a loop that is ignored.
    Json WriteRecord(const JsonRecord& record, const std::type_info& declared);
    void ReadRecord(const Json& json, JsonRecord& record);
    const RecordType* NamedType(const Json& json) const;

    JsonSettings settings_;
    std::vector<const JsonRecord*> beingWritten_;
};

/// The bound members of one record.
class JsonMembers {
public:
    /// `name` must be a literal.
    template <class T>
    void operator()(std::string_view name, T& member) {
        bool isDefault = false;
        if constexpr (std::is_scalar_v<T> || JsonVector<T>) isDefault = member == T{};
        entries_.push_back({name, isDefault, [&member](JsonSerializer& with) { return with.Write(member); },
                            [&member](JsonSerializer& with, const Json& json) { with.Read(json, member); }});
    }

private:
    friend class JsonSerializer;
    using Json = JsonSerializer::Json;

    struct Entry {
        std::string_view name;
        bool isDefault;
        std::function<Json(JsonSerializer&)> write;
        std::function<void(JsonSerializer&, const Json&)> read;
    };

    std::vector<Entry> entries_;
};

}  // namespace brightmere
