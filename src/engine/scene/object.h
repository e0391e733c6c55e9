#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/scene/ref.h"

namespace bw {

class Component;
struct ComponentType;
template <class T>
const ComponentType& TypeOf();

inline constexpr int kLayerCount = 32;

/// Whether a search also looks at objects that are not shown.
enum class Hidden { Skip, Include };

/// A node of the scene: a name, a pose, ordered children and the components that give it behaviour.
/// Its parent owns it; make one with `CreateObject`, `Copy` or `Instantiate` and end it with `Destroy`.
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    std::string tag;

    bool HasTag(std::string_view other) const { return tag == other; }
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;
    /// Whether "Name" or "Ancestor/Name" means this object; the path may skip generations.
    bool MatchesPath(std::string_view path) const;

    /// 0 to 31; decides what collides with the object and which cameras draw it.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    /// The object's own flag.
    bool IsActive() const { return active_; }
    /// True when the object and all its ancestors are active.
    bool IsShown() const { return shown_; }
    /// Runs the create, enable and disable callbacks of everything affected before it returns.
    void SetActive(bool active);

    // The pose. "Local" is relative to the parent, the rest is in the world. Angles are degrees
    // counter-clockwise and read back in [0, 360).

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    void Translate(Vec2 worldOffset) { SetPosition(Position() + worldOffset); }
    Vec2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position);

    float Angle() const;
    void SetAngle(float degrees);
    void Rotate(float degrees) { SetLocalAngle(angle_ + degrees); }
    float LocalAngle() const { return WrapAngle(angle_); }
    void SetLocalAngle(float degrees);
    /// The z of the rotation as a quaternion: 0 when upright, 1 or -1 when upside down.
    float QuaternionZ() const;
    Vec2 Right() const { return Rotated({1, 0}, Angle()); }
    Vec2 Up() const { return Rotated({0, 1}, Angle()); }
    /// Position and angle at once.
    void SetPose(Vec2 position, float degrees);

    /// The product of the scales from here up; negative where mirrored.
    Vec2 Scale() const;
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    /// Depth, summed over the ancestors. Smaller is nearer; it only orders drawing and picking.
    float Z() const;
    void SetZ(float z);
    float LocalZ() const { return z_; }
    void SetLocalZ(float z) { z_ = z; }

    /// From this object's space to the world.
    const Affine& ToWorld() const {
        if (poseStale_) RefreshPose();
        return toWorld_;
    }

    // The tree. Hidden children count like any other.

    /// Empty at the top of the scene.
    Ref<Object> Parent() const;
    /// Makes this the last child of `parent` (none: the top of the scene) and keeps its world pose.
    void SetParent(Object* parent);
    /// The same, but keeps the local pose.
    void SetParentKeepingLocal(Object* parent);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Ref<Object> Child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    List<Ref<Object>> Children() const;
    /// The child of that name, or the descendant at "Child/Grandchild"; empty when there is none.
    Ref<Object> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// The index is clamped to the existing siblings.
    void SetSiblingIndex(int index);
    /// True also for the object itself.
    bool IsWithin(const Object& ancestor) const;

    /// Visits this object and its descendants in child order. The visitor must not move objects in the tree.
    template <class Visitor>
    void Visit(Visitor&& visitor, Hidden hidden = Hidden::Include) {
        if (hidden == Hidden::Skip && !shown_) return;
        visitor(*this);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visitor, hidden);
    }

    // Components. T may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// On a shown object the new component is created and enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const ComponentType& type);

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        List<Ref<T>> all;
        Collect(all);
        return all;
    }
    /// Looks at this object first, then upwards.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Object* object = this; object; object = object->parent_) {
            if (Ref<T> found = object->GetComponent<T>()) return found;
        }
        return {};
    }
    /// Looks at this object first, then down through its children in order.
    template <class T>
    Ref<T> GetComponentInChildren(Hidden hidden = Hidden::Skip) const {
        if (Ref<T> found = GetComponent<T>()) return found;
        for (const auto& child : children_) {
            if (hidden == Hidden::Skip && !child->active_) continue;
            if (Ref<T> found = child->GetComponentInChildren<T>(hidden)) return found;
        }
        return {};
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(Hidden hidden = Hidden::Skip) const {
        List<Ref<T>> all;
        CollectDown(all, hidden);
        return all;
    }

    /// True from `Destroy` until the end of the tick, when the object goes.
    bool IsDoomed() const { return doomed_; }

private:
    friend class World;
    friend class Component;
    friend Ref<Object> CreateHiddenObject(std::string name, Object* parent);

    Object() = default;

    template <class T>
    void Collect(List<Ref<T>>& all) const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    }
    template <class T>
    void CollectDown(List<Ref<T>>& all, Hidden hidden) const {
        Collect(all);
        for (const auto& child : children_) {
            if (hidden == Hidden::Include || child->active_) child->CollectDown(all, hidden);
        }
    }

    static float Unwound(float degrees);
    float ToLocalAngle(float worldDegrees) const;
    void RefreshPose() const;
    void PoseChanged();
    void RefreshShown();
    void MarkShown(List<Ref<Component>>& affected);
    void MoveUnder(Object* parent);
    std::unique_ptr<Object> Detach();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec2 position_;
    float angle_ = 0;
    Vec2 scale_{1, 1};
    float z_ = 0;
    mutable Affine toWorld_;
    mutable bool poseStale_ = true;

    int layer_ = 0;
    bool active_ = false;
    bool shown_ = false;
    bool doomed_ = false;
    bool dying_ = false;  ///< Destruction has begun: nothing can show the object again.
    bool keptAcrossScenes_ = false;
};

/// A new empty object, the last child of `parent` (none: the top of the scene).
Ref<Object> CreateObject(std::string name, Object* parent = nullptr);
/// The same but inactive, so that components can be added and filled in before any callback runs.
Ref<Object> CreateHiddenObject(std::string name, Object* parent = nullptr);

/// Copies a tree with its local pose, its active flags and the declared fields of its components. References
/// and event bindings into the tree point into the copy.
Ref<Object> Copy(const Object& original, Object* parent = nullptr);

/// Destroys at the end of the tick. Null is ignored.
void Destroy(Object* object);
void Destroy(Component* component);
/// Destroys after that much game time.
void DestroyAfter(Object* object, float seconds);

/// Moves the object to the top of the scene and lets it outlive scene changes.
void KeepAcrossScenes(Object& object);

/// The invisible parent of everything at the top of the scene.
Object& SceneRoot();
/// The first shown object of that name or tag; empty when there is none.
Ref<Object> FindObject(std::string_view name);
Ref<Object> FindTagged(std::string_view tag);
List<Ref<Object>> FindAllTagged(std::string_view tag);

template <class T>
Ref<T> FindComponent(Hidden hidden = Hidden::Skip) {
    return SceneRoot().GetComponentInChildren<T>(hidden);
}
template <class T>
List<Ref<T>> FindComponents(Hidden hidden = Hidden::Skip) {
    return SceneRoot().GetComponentsInChildren<T>(hidden);
}

}  // namespace bw
