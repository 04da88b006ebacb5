// Layouts: trees of objects and components read from JSON, kept as templates to make copies of.
// docs/layouts.md describes the format.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene_object.h"

namespace brightmere {

/// The components that layouts may name. Each floor registers its own before the first layout is read.
class ComponentRegistry {
public:
    /// Under their class names.
    template <class... T>
    static void Register() {
        (Register(ShortTypeName(typeid(T)), ComponentTypeOf<T>()), ...);
    }
    static void Register(std::string name, const ComponentType& type);
    static const ComponentType* Find(std::string_view name);
};

class Layout final : public Asset {
public:
    /// Throws a `LayoutError`. Sprites, materials and other layouts that it names come from `assets`.
    Layout(std::string name, std::string_view json, AssetSource& assets);
    ~Layout() override;

    /// Never active, so none of its hooks ever run.
    SceneObject& Root() const { return *root_; }
    SceneObject& Instantiate(SceneObject* parent) const { return root_->Clone(parent); }

private:
    Handle<SceneObject> root_;
};

using LayoutRef = std::shared_ptr<Layout>;

}  // namespace brightmere
