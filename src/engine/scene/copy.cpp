#include <unordered_map>

#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace bw {
namespace {

/// Copies in two passes, since a field may refer to an object further down the tree.
class TreeCopier final : public CopyMap {
public:
    Ref<Object> Run(const Object& original, Object* parent) {
        root_ = CreateHiddenObject(original.name, parent);
        CopyShape(original, *root_);
        for (const auto& [from, to] : components_) from->Type().members.CopyValues(from, to, *this);
        root_->SetActive(original.IsActive());
        return root_;
    }

    Entity* Translate(Entity* original) const override {
        const auto found = copies_.find(original);
        return found == copies_.end() ? original : found->second;
    }

private:
    void CopyShape(const Object& from, Object& to) {
        copies_[&from] = &to;
        to.tag = from.tag;
        to.SetLayer(from.Layer());
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalAngle(DeltaAngle(0, from.LocalAngle()));
        to.SetLocalScale(from.LocalScale());
        to.SetLocalZ(from.LocalZ());
        for (const auto& component : from.Components()) {
            Component& copy = to.AddComponent(component->Type());
            copy.SetEnabled(component->IsEnabled());
            copies_[component.get()] = &copy;
            components_.emplace_back(component.get(), &copy);
        }
        for (const Ref<Object>& child : from.Children()) {
            if (child == root_) continue;  // The tree is being copied into itself.
            const Ref<Object> copy = CreateHiddenObject(child->name, &to);
            CopyShape(*child, *copy);
            copy->SetActive(child->IsActive());
        }
    }

    Ref<Object> root_;
    std::unordered_map<const Entity*, Entity*> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

}  // namespace

Ref<Object> Copy(const Object& original, Object* parent) {
    return TreeCopier().Run(original, parent);
}

}  // namespace bw
