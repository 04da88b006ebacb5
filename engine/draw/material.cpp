/*
 * Keeps the registry of shaders and the materials that refer to it. A material holds a pointer to
 * its shader and a list of values in the order of the shader's properties, so a name is looked up
 * in the shader and the index found is used on the material. Parsing goes through the same calls
 * as later changes do, and a change of value marks the scene's picture as changed.
 */
#include "engine/draw/material.h"

#include <algorithm>
#include <cassert>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/engine.h"
#include "engine/scene/scene.h"

namespace brightmere {
namespace {

void PaintPlainly(const Material& /*material*/, const Surface& surface, Painter& painter) {
    painter.DrawSprite(surface.sprite, surface.rect, surface.color, surface.blend);
}

/// A map, because materials keep pointers into it.
std::map<std::string, Shader, std::less<>>& Shaders() {
    static const std::string defaultName{Shader::DefaultName};
    static std::map<std::string, Shader, std::less<>> shaders{
        {defaultName, Shader{.name = defaultName, .paint = PaintPlainly}}};
    return shaders;
}

/// The number of properties when there is no such one.
size_t IndexOf(const Shader& shader, std::string_view property) {
    // A linear search, repeated at each access by name.
    const auto found = std::ranges::find(shader.properties, property, &std::pair<std::string, float>::first);
    return static_cast<size_t>(found - shader.properties.begin());
}

int NextInstanceId() {
    static int last = 0;
    return ++last;
}

}  // namespace

void Shader::Register(Shader shader) {
    assert(shader.paint);
    const std::string name = shader.name;
    // An existing entry is left as it is, so the first shader registered under a name stays and a
    // later one of that name is dropped. Materials that point to the first are not disturbed.
    Shaders().try_emplace(name, std::move(shader));
}

const Shader* Shader::Find(std::string_view name) {
    const auto found = Shaders().find(name);
    return found == Shaders().end() ? nullptr : &found->second;
}

Material::Material(std::string name, const Shader& shader)
    : Asset(std::move(name)), shader_(&shader), instanceId_(NextInstanceId()) {
    // Keeps `values_` parallel to the shader's properties, which the lookups by index rely on.
    for (const auto& [property, value] : shader.properties) values_.push_back(value);
}

MaterialRef Material::Parse(std::string name, std::string_view json) {
    // Only builds the error; the caller has to throw it.
    const auto fault = [&](std::string_view what) {
        return AssetError(fmt::format("material {}: {}", name, what));
    };
    try {
        const auto source = nlohmann::json::parse(json);
        const auto shaderName = source.at("shader").get<std::string>();
        const Shader* shader = Shader::Find(shaderName);
        if (!shader) throw fault(fmt::format("there is no shader \"{}\"", shaderName));

        auto material = std::make_shared<Material>(name, *shader);
        // Without "floats" the map is empty and the shader's defaults stand. A value of the wrong
        // type throws a JSON exception, which is reported below like a syntax error.
        for (const auto& [property, value] : source.value("floats", std::map<std::string, float>{})) {
            // Checked here because `SetFloat` merely asserts it, and the name comes from data.
            if (!material->HasFloat(property)) throw fault(fmt::format("its shader has no \"{}\"", property));
            material->SetFloat(property, value);
        }
        return material;
    } catch (const nlohmann::json::exception& error) {
        throw fault(error.what());
    }
}

MaterialRef Material::Copy() const {
    auto copy = std::make_shared<Material>(Name(), *shader_);
    // The constructor gives the copy an id of its own and the default values, which the next line
    // replaces.
    copy->values_ = values_;
    return copy;
}

bool Material::HasFloat(std::string_view property) const {
    return IndexOf(*shader_, property) < values_.size();
}

float Material::GetFloat(std::string_view property) const {
    assert(HasFloat(property));
    return values_[IndexOf(*shader_, property)];
}

void Material::SetFloat(std::string_view property, float value) {
    assert(HasFloat(property));
    // The new value is stored first and the old one compared with it, so setting the same value
    // again causes no redraw.
    if (std::exchange(values_[IndexOf(*shader_, property)], value) == value) return;
    if (Engine::Exists()) Scene::Current().MarkPictureChanged();
}

}  // namespace brightmere
