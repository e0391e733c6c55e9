/*
 * Copies a tree of objects, or writes an original's state back over a copy made earlier. Both
 * routes walk the tree first, noting which object and component stands for which, and only then
 * copy the declared fields. Each field gets the finished map through `Translate`, so links inside
 * the tree lead to the counterparts.
 */
#include "engine/scene/restore.h"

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
        // Switched on last: until then nothing under the copy is shown, so its components start
        // with their fields already filled in.
        root_->SetActive(original.IsActive());
        return root_;
    }

    // The copy's own active flag is left alone; only those of its descendants are set.
    void Restore(const Object& original, Object& copy) {
        RestoreShape(original, copy);
        for (const auto& [from, to] : components_) from->Type().members.CopyValues(from, to, *this);
    }

    // Null is never a key in the map, so an empty reference stays empty.
    Entity* Translate(Entity* original) const override {
        const auto found = copies_.find(original);
        return found == copies_.end() ? original : found->second;
    }

private:
    void CopyObject(const Object& from, Object& to) {
        copies_[&from] = &to;
        to.tag = from.tag;
        to.SetLayer(from.Layer());
        to.SetLocalPosition(from.LocalPosition());
        to.SetLocalAngle(DeltaAngle(0, from.LocalAngle()));
        to.SetLocalScale(from.LocalScale());
        to.SetLocalZ(from.LocalZ());
    }

    void Pair(const Component& from, Component& to) {
        to.SetEnabled(from.IsEnabled());
        copies_[&from] = &to;
        // Kept as a list besides the map so that the second pass visits components in the order of
        // the walk.
        components_.emplace_back(&from, &to);
    }

    void RestoreShape(const Object& from, Object& to) {
        CopyObject(from, to);
        const auto &originals = from.Components(), &copies = to.Components();
        for (size_t i = 0; i < originals.size(); ++i) {
            // Components are matched by position and by the address of their type. Extra ones at
            // the end of the copy are ignored.
            if (i >= copies.size() || &copies[i]->Type() != &originals[i]->Type())
                throw Fault("'" + to.Path() + "' has lost a component and cannot be restored");
            Pair(*originals[i], *copies[i]);
        }
        for (int i = 0; i < from.ChildCount(); ++i) {
            RestoreShape(*from.Child(i), *to.Child(i));
            to.Child(i)->SetActive(from.Child(i)->IsActive());
        }
    }

    void CopyShape(const Object& from, Object& to) {
        CopyObject(from, to);
        for (const auto& component : from.Components()) Pair(*component, to.AddComponent(component->Type()));
        // `Children` returns a list of its own, so creating objects during the loop cannot upset
        // it.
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

void RestoreCopy(const Object& original, Object& copy) {
    TreeCopier().Restore(original, copy);
}

}  // namespace bw
