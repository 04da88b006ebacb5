/*
 * Builds a layout's object tree from JSON and keeps it below the scene's template shelf. The
 * constructor parses the text, then `LayoutBuilder` works in two passes: the first makes, places
 * and furnishes all objects and attaches their components, the second fills the components'
 * fields. Between the passes the field values wait in a list that points into the parsed JSON, so
 * that JSON must live until the build ends. Component names are looked up in the registry, so a
 * class must be registered before a layout that names it is loaded.
 */
#include "engine/scene/layout.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace brightmere {
namespace {

using Json = nlohmann::ordered_json;

/// Building, cloning and drawing all recurse; no real layout comes near this.
constexpr int DeepestNesting = 64;

// A static inside a function is made on first use, so registration works even from static
// initialisers, whatever order they run in. `std::less<>` allows a lookup by `string_view` without
// making a string.
std::map<std::string, const ComponentType*, std::less<>>& RegisteredTypes() {
    static std::map<std::string, const ComponentType*, std::less<>> types;
    return types;
}

Json ParseLayout(std::string_view name, std::string_view text) {
    // Depth counts JSON levels, not objects: a child object lies two levels below its parent,
    // since the "children" list is a level too. The check runs during the parse, so an overly deep
    // text is given up early. Its `LayoutError` is no `Json::exception` and passes the catch below
    // unchanged.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestNesting) throw LayoutError(fmt::format("layout {}: is nested too deeply", name));
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw LayoutError(fmt::format("layout {}: {}", name, error.what()));
    }
}

void ReadAnchors(SceneObject& object, const FieldValue& value) {
    if (value.Json() == "stretch") return object.StretchOverParent();
    const auto numbers = value.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 4)
        value.Fail("must be \"stretch\", or hold two or four numbers");
    // With two numbers both corners are the same point: [0.5, 1] gives (0.5, 1) twice. With four,
    // [0, 0, 1, 0.5] gives (0, 0) and (1, 0.5).
    object.SetAnchors({numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()});
}

void ReadInset(SceneObject& object, const FieldValue& value) {
    const auto inset = value.As<std::vector<float>>();
    if (inset.size() != 4) value.Fail("must be [left, bottom, right, top]");
    // Insets count inwards from each edge, while offsets count right and up, hence the signs: [10,
    // 20, 30, 40] becomes (10, 20) and (-30, -40).
    object.SetOffsets({inset[0], inset[1]}, {-inset[2], -inset[3]});
}

Vec3 ReadRotation(const FieldValue& value) {
    // A single number turns the object in the plane of the screen: 90 becomes (0, 0, 90).
    if (value.IsNumber()) return {0, 0, value.As<float>()};
    const auto angles = value.As<std::vector<float>>();
    if (angles.size() != 3) value.Fail("must be a number or [x, y, z]");
    return {angles[0], angles[1], angles[2]};
}

/// In this order whatever the file's, because an inset depends on the pivot.
void ReadPlacement(SceneObject& object, const FieldValue& node) {
    // Missing keys leave the object as it is, which lets an entry adjust only part of an object
    // that came with "use". Position and size are applied after the inset.
    if (const auto value = node.Member("pivot")) object.SetPivot(value->As<Vec2>());
    if (const auto value = node.Member("anchor")) ReadAnchors(object, *value);
    if (const auto value = node.Member("inset")) ReadInset(object, *value);
    if (const auto value = node.Member("position")) object.SetAnchoredPosition(value->As<Vec2>());
    if (const auto value = node.Member("size")) object.SetSizeDelta(value->As<Vec2>());
    if (const auto value = node.Member("scale")) object.SetLocalScale(value->As<Vec2>());
    if (const auto value = node.Member("rotation")) object.SetLocalEulerAngles(ReadRotation(*value));
}

void RefuseUnknownKeys(const FieldValue& node) {
    static constexpr std::array Known{"name", "active", "use",   "anchor",   "pivot",      "position",
                                      "size", "inset",  "scale", "rotation", "components", "children"};
    for (const auto& [key, value] : node.Members()) {
        // A misspelt key would otherwise be ignored without a word.
        if (std::ranges::find(Known, key) == Known.end()) value.Fail("is not a key of an object");
    }
}

std::string NameOf(const FieldValue& node, std::string_view otherwise) {
    const auto name = node.Member("name");
    return name ? name->As<std::string>() : std::string(otherwise);
}

}  // namespace

/// Makes the whole tree before it reads any field, so that fields can refer to what comes later.
class LayoutBuilder {
public:
    // Holds the layout's own handle by reference, so the layout can destroy a half-built tree when
    // a later step throws.
    explicit LayoutBuilder(Handle<SceneObject>& root) : root_(root) {}

    void Build(const FieldValue& node, const std::string& name) {
        root_ = Make(Scene::Current().TemplateShelf(), node, NameOf(node, name));
        // The value arrives bound to the shelf; binding it to the root makes references in it
        // resolve from there.
        Furnish(*root_, node.For(*root_, node.Where()));
        for (const auto& [component, values] : unread_) ReadFields(*component, values);
    }

private:
    static SceneObject& Make(SceneObject& parent, const FieldValue& node, std::string name) {
        const auto use = node.Member("use");
        // `SetName` follows in either case, so an instance takes the name given here and not that
        // of the layout it uses.
        SceneObject& object =
            use ? use->As<LayoutRef>()->Instantiate(&parent) : SceneObject::Create({}, &parent);
        object.SetName(std::move(name));
        return object;
    }

    void Furnish(SceneObject& object, const FieldValue& node) {
        RefuseUnknownKeys(node);
        if (const auto active = node.Member("active")) object.SetActive(active->As<bool>());
        ReadPlacement(object, node);
        if (const auto components = node.Member("components")) AddComponents(object, *components);
        if (const auto children = node.Member("children")) AddChildren(object, *children, node.Where());
    }

    void AddComponents(SceneObject& object, const FieldValue& components) {
        for (const auto& [name, values] : components.Members()) {
            const ComponentType* type = ComponentRegistry::Find(name);
            if (!type) values.Fail("is not a registered component");
            // A component that came with "use" is given the new values instead of a second one of
            // its type being attached. Matching by pointer works because a type has a single
            // `ComponentType`.
            const auto existing =
                std::ranges::find(object.components_, type, [](const auto& each) { return each->type_; });
            unread_.emplace_back(
                existing != object.components_.end() ? existing->get() : &object.Attach(*type), values);
        }
    }

    void AddChildren(SceneObject& object, const FieldValue& children, const std::string& where) {
        // Only what came with "use" can be changed by name; siblings written out here may share one.
        std::vector<SceneObject*> inherited;
        // Taken before the loop adds anything, so two new entries called "Icon" make two objects.
        // Had "Icon" been inherited, both entries would change that one child.
        for (SceneObject& child : object.Children()) inherited.push_back(&child);

        for (const FieldValue& node : children.Items()) {
            const std::string name = NameOf(node, "Object");
            const auto found = std::ranges::find(inherited, name, &SceneObject::Name);
            if (found != inherited.end() && node.Member("use"))
                node.Fail("changes an object, and so cannot have \"use\"");
            SceneObject& child = found != inherited.end() ? **found : Make(object, node, name);
            // The path grows by name, as in "layout Shop/Panel/Icon", and everything in the entry
            // is now bound to the child.
            Furnish(child, node.For(child, fmt::format("{}/{}", where, name)));
        }
    }

    static void ReadFields(Component& component, const FieldValue& values) {
        Fields fields(component);
        // Added to the component's own fields, so every component accepts "enabled". It sets the
        // flag directly and calls no hook.
        fields("enabled", component.enabled_);
        for (const auto& [name, value] : values.Members()) fields.Read(name, value);
        // Bound afresh, because `Required` looks at a member only while binding, and the first
        // binding came before the values were read.
        if (const auto name = Fields(component).Missing()) values.Fail(fmt::format("needs \"{}\"", *name));
    }

    Handle<SceneObject>& root_;
    std::vector<std::pair<Component*, FieldValue>> unread_;
};

void ComponentRegistry::Register(std::string name, const ComponentType& type) {
    // Only the address is kept, so `type` must live as long as the registry. Registering a name
    // again replaces its type.
    RegisteredTypes()[std::move(name)] = &type;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    const auto found = RegisteredTypes().find(name);
    return found == RegisteredTypes().end() ? nullptr : found->second;
}

Layout::Layout(std::string name, std::string_view json, AssetSource& assets) : Asset(std::move(name)) {
    const Json tree = ParseLayout(Name(), json);
    try {
        // Needs a current scene. The shelf stands in as the value's object until the root exists.
        LayoutBuilder(root_).Build({tree, "layout " + Name(), Scene::Current().TemplateShelf(), assets},
                                   Name());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the part already built must be
        // removed here. The handle is still empty if making the root itself failed.
        if (root_) root_->Destroy();
        throw;
    }
}

Layout::~Layout() {
    if (root_) root_->Destroy();
}

}  // namespace brightmere
