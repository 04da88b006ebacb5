// How a component names the members that a layout may set and a clone must copy:
//
//     void Toast::BindFields(Fields& fields) {
//         fields("label", label_);          // Handle<Text>: a path or a unique name in the layout
//         fields("icon", icon_);            // SpriteRef, LayoutRef, ...: an asset's address
//         fields("staySeconds", stay_);     // bool, int, float, string, Vec2, Color, or a vector of any
//     }
//
// An enumeration is read by the names that a function `EnumNames(Enum)` beside it gives for 0, 1, 2, ...;
// any other type by a function `ReadField(const FieldValue&, Type&)` beside it.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene_object.h"

namespace brightmere {

/// Says which layout, which object and which field is wrong.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a layout file, with what is needed to resolve it and to say where it is.
class FieldValue {
public:
    FieldValue(const nlohmann::ordered_json& json, std::string where, SceneObject& object,
               AssetSource& assets)
        : json_(&json), where_(std::move(where)), object_(&object), assets_(&assets) {}

    [[noreturn]] void Fail(std::string_view fault) const;

    bool IsNumber() const;
    bool IsText() const;
    /// These fail when the value is not a list, or not an object.
    std::vector<FieldValue> Items() const;
    std::vector<std::pair<std::string, FieldValue>> Members() const;
    std::optional<FieldValue> Member(std::string_view name) const;

    template <class T>
    T As() const {
        T value{};
        ReadField(*this, value);
        return value;
    }

    /// The object that this text names: "." for the component's own, else the nearest match of the name
    /// or path, looking below that object first and then below each of its ancestors.
    SceneObject& ReferencedObject() const;
    std::shared_ptr<Asset> ReferencedAsset() const;
    /// The same value, as read for another object.
    FieldValue For(SceneObject& object, std::string where) const {
        return {*json_, std::move(where), object, *assets_};
    }
    SceneObject& OwnObject() const { return *object_; }
    const std::string& Where() const { return where_; }
    const nlohmann::ordered_json& Json() const { return *json_; }

private:
    const nlohmann::ordered_json* json_;
    std::string where_;
    SceneObject* object_;
    AssetSource* assets_;
};

void ReadField(const FieldValue& from, bool& value);
void ReadField(const FieldValue& from, int& value);
void ReadField(const FieldValue& from, float& value);
void ReadField(const FieldValue& from, std::string& value);
/// `[x, y]`, or one number for both.
void ReadField(const FieldValue& from, Vec2& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ReadField(const FieldValue& from, Color& value);

template <class T>
    requires std::is_enum_v<T>
void ReadField(const FieldValue& from, T& value) {
    const auto names = EnumNames(T{});
    const auto found = std::ranges::find(names, from.As<std::string>());
    if (found == names.end()) from.Fail("is not a " + ShortTypeName(typeid(T)));
    value = static_cast<T>(found - names.begin());
}

template <class T>
void ReadField(const FieldValue& from, Handle<T>& value) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        value = from.ReferencedObject();
    } else {
        value = from.ReferencedObject().GetComponent<T>();
        if (!value) from.Fail("names an object without a " + ShortTypeName(typeid(T)));
    }
}

template <std::derived_from<Asset> T>
void ReadField(const FieldValue& from, std::shared_ptr<T>& value) {
    value = std::dynamic_pointer_cast<T>(from.ReferencedAsset());
    if (!value) from.Fail("names an asset that is not a " + ShortTypeName(typeid(T)));
}

template <class T>
void ReadField(const FieldValue& from, std::vector<T>& values) {
    values.clear();
    for (const FieldValue& item : from.Items()) values.push_back(item.As<T>());
}

/// Each original of a cloned tree with its copy.
using CloneMap = std::vector<std::pair<Object*, Object*>>;

/// A type that holds handles overloads this, so that those of a copy point into the copy.
template <class T>
void RemapField(T& /*value*/, const CloneMap& /*copies*/) {}

template <class T>
void RemapField(Handle<T>& value, const CloneMap& copies) {
    const auto found = std::ranges::find(copies, value.Get(), &CloneMap::value_type::first);
    if (found != copies.end()) value = static_cast<T*>(found->second);
}

template <class T>
void RemapField(std::vector<T>& values, const CloneMap& copies) {
    for (T& value : values) RemapField(value, copies);
}

/// The bound members of one component.
class Fields {
public:
    explicit Fields(Component& component) { component.BindFields(*this); }

    /// `name` must be a literal.
    template <class T>
    void operator()(std::string_view name, T& member) {
        entries_.push_back({name, &member,
                            [](const FieldValue& from, void* to) { ReadField(from, *static_cast<T*>(to)); },
                            [](const void* from, void* to, const CloneMap& copies) {
                                RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
                            }});
        if constexpr (requires { Handle<Component>(member); })
            entries_.back().component = Handle<Component>(member);
    }

    /// For a reference that the component cannot do without: a layout that leaves it out is refused.
    template <class T>
    void Required(std::string_view name, T& member) {
        (*this)(name, member);
        if (!member && !missing_) missing_ = name;
    }

    /// The first required field that was empty when it was bound.
    std::optional<std::string_view> Missing() const { return missing_; }
    /// Fails for a name that is not bound.
    void Read(std::string_view name, const FieldValue& value) const;
    /// `original` must be of the same class.
    void CopyFrom(const Fields& original, const CloneMap& copies) const;
    /// The name of the field that refers to `component`; tools name things on screen by it.
    std::optional<std::string_view> NameOf(const Component& component) const;

private:
    struct Entry {
        std::string_view name;
        void* member;
        void (*read)(const FieldValue&, void*);
        void (*copy)(const void*, void*, const CloneMap&);
        Handle<Component> component;
    };

    std::vector<Entry> entries_;
    std::optional<std::string_view> missing_;
};

}  // namespace brightmere
