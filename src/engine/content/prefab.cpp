/*
 * Turns a content file's template into live objects under a hidden root. Builder first shapes the
 * tree and notes which node describes each component, then fills the components' fields, then
 * calls `OnLoad`. Instantiate switches the root on only after all that has succeeded. The builder
 * keeps pointers into the template's nodes, so those have to stay in place until Build returns.
 */
#include "engine/content/prefab.h"

#include <algorithm>
#include <unordered_map>

#include "engine/content/content.h"
#include "engine/content/expand.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace bw {
namespace {

/// Turns an expanded template into objects. All objects and components exist before any field is read, so a
/// reference may point anywhere in the file.
class Builder {
public:
    Builder(Content& content, Object& root) : content_(content), root_(root) {}

    void Build(const Node& node) {
        Shape(node, root_);
        for (const auto& [component, fields] : components_) ReadFields(*component, *fields);
        // A separate pass, so that `OnLoad` finds the fields of every component in the tree
        // already read. An object's own components come first, then those of its children, depth
        // first.
        for (const auto& [component, fields] : components_) {
            try {
                component->OnLoad();
            } catch (const Fault& fault) {
                // Name the line that placed the object, which is in the level even when the fields are a
                // prefab's.
                placed_.at(&component->Owner())
                    ->Fail(fmt::format("{} of '{}': {}", component->Type().name, component->Owner().name,
                                       fault.what()));
            }
        }
    }

private:
    void Shape(const Node& node, Object& object) {
        placed_[&object] = &node;
        for (const Node& entry : node.items) {
            if (IsObjectKey(entry.key)) {
                ReadOwnKey(entry, object);
                continue;
            }
            const ComponentType& type = *FindComponentType(entry.key);
            // A list under a component's key adds one component per entry. Anything else is viewed
            // as a list of one, so both forms take the same path.
            for (const Node& fields : entry.IsList() ? std::span(entry.items) : std::span(&entry, 1)) {
                components_.emplace_back(&object.AddComponent(type), &fields);
            }
        }
        const Node* children = node.Find("children");
        if (!children) return;
        for (const Node& child : children->items) Shape(child, *CreateObject({}, &object));
    }

    void ReadOwnKey(const Node& entry, Object& object) {
        const auto vector = [&] {
            Vec2 value;
            Decode(entry, Decoder{content_}, value);
            return value;
        };
        if (entry.key == "name") object.name = entry.AsText();
        if (entry.key == "at") object.SetLocalPosition(vector());
        if (entry.key == "z") object.SetLocalZ(entry.AsFloat());
        if (entry.key == "angle") object.SetLocalAngle(entry.AsFloat());
        if (entry.key == "scale") object.SetLocalScale(vector());
        if (entry.key == "tag") object.tag = entry.AsText();
        if (entry.key == "layer") object.SetLayer(content_.Layer(entry));
        // Only a false value acts here. A root with `active: true` must stay hidden until
        // Instantiate turns it on.
        if (entry.key == "active" && !entry.AsBool()) object.SetActive(false);
    }

    void ReadFields(Component& component, const Node& fields) {
        const Decoder decoder{content_, &component.Owner(), &root_};
        const ComponentType& type = component.Type();
        const Node* enabled = fields.Find("enabled");
        if (!enabled) return type.members.Load(&component, fields, decoder, type.info);
        component.SetEnabled(enabled->AsBool());
        // The template is const and may be used again, so `enabled` is taken out of a copy.
        // Components without that key skip the copy.
        Node others = fields;
        std::erase_if(others.items, [](const Node& entry) { return entry.key == "enabled"; });
        type.members.Load(&component, others, decoder, type.info);
    }

    Content& content_;
    Object& root_;
    std::vector<std::pair<Component*, const Node*>> components_;
    std::unordered_map<const Object*, const Node*> placed_;
};

}  // namespace

Ref<Object> InstantiateHidden(std::string_view path, Object* parent) {
    const Node& node = GameContent().Template(path);
    const Ref<Object> root = CreateHiddenObject({}, parent);
    try {
        Builder(GameContent(), *root).Build(node);
    } catch (...) {
        // By now part of the tree may hang below the root, and would stay in the scene if the
        // error simply passed through.
        World::Current().Discard(*root);
        throw;
    }
    return root;
}

Ref<Object> Instantiate(std::string_view path, Object* parent) {
    const Ref<Object> root = InstantiateHidden(path, parent);
    const Node* active = GameContent().Template(path).Find("active");
    // A file without `active` counts as active.
    root->SetActive(!active || active->AsBool());
    return root;
}

void Decode(const Node& node, const Decoder& decoder, Prefab& value) {
    // `effects/smoke` becomes `prefabs/effects/smoke.yaml`.
    value.path = fmt::format("prefabs/{}.yaml", node.AsText());
    if (!decoder.content.Exists(value.path)) node.Fail(fmt::format("unknown prefab '{}'", node.text));
    // The result is dropped: the call makes any error in the prefab surface while the field is
    // read, not when the prefab is first placed.
    decoder.content.Template(value.path);
}

}  // namespace bw
