// Materials: an effect function, chosen by name, and the floats that tune it. An image with a material is
// painted by that function instead of plainly.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/draw/painter.h"

namespace brightmere {

class Material;

/// What the image would have drawn.
struct Surface {
    const Sprite* sprite = nullptr;
    Rect rect;
    Color color;
    Blend blend = Blend::Normal;
};

struct Shader {
    /// Paints the surface as it is.
    static constexpr std::string_view DefaultName = "UI/Default";

    /// Each floor registers its own before the first material is read.
    static void Register(Shader shader);
    static const Shader* Find(std::string_view name);

    std::string name;
    /// The floats that it has, with their defaults.
    std::vector<std::pair<std::string, float>> properties;
    void (*paint)(const Material& material, const Surface& surface, Painter& painter) = nullptr;
};

class Material final : public Asset {
public:
    Material(std::string name, const Shader& shader);

    /// Reads `{"shader": name, "floats": {property: value}}`; throws an `AssetError`.
    static std::shared_ptr<Material> Parse(std::string name, std::string_view json);
    std::shared_ptr<Material> Copy() const;

    const Shader& GetShader() const { return *shader_; }
    /// Unique in the run; a copy has its own.
    int InstanceId() const { return instanceId_; }

    bool HasFloat(std::string_view property) const;
    /// The property must exist.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    /// By its place in the shader's list, for effect functions.
    float FloatAt(size_t index) const { return values_[index]; }

private:
    const Shader* shader_;
    int instanceId_;
    std::vector<float> values_;
};

using MaterialRef = std::shared_ptr<Material>;

}  // namespace brightmere
