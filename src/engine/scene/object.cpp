/*
 * Keeps the tree of objects: each parent owns its children, and each child points back without
 * owning. Whether an object is shown follows from its own flag and its parent's state, so
 * `SetActive` and the changes of parent end in `RefreshShown`, which updates the subtree and then
 * tells the components. New objects are created inactive, so they can be filled in before anything
 * starts. Creation without a parent and the global searches begin at the scene root.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/parse.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace bw {

Object::~Object() = default;

// `Parent` conceals the scene root, so the path begins with the topmost object below it.
std::string Object::Path() const {
    const Ref<Object> parent = Parent();
    return parent ? parent->Path() + "/" + name : name;
}

// The last step must be this object's name, but the steps before it may skip levels. For
// Menu/Panel/Open, the path "Menu/Open" matches: Panel fails against "Menu", then Menu fits.
bool Object::MatchesPath(std::string_view path) const {
    const size_t slash = path.rfind('/');
    if (path.substr(slash + 1) != name) return false;
    if (slash == std::string_view::npos) return true;
    for (const Object* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
        if (ancestor->MatchesPath(path.substr(0, slash))) return true;
    }
    return false;
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) ThrowBadIndex(layer, kLayerCount);
    if (layer == layer_) return;
    layer_ = layer;
    // Children keep their own layers; only this object's live components are told.
    for (const auto& component : components_) {
        if (component->live_) component->OnLayerChanged();
    }
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshShown();
}

// The whole tree's flags change before the first callback runs, so every callback sees the final state.
void Object::RefreshShown() {
    List<Ref<Component>> affected;
    MarkShown(affected);
    for (const Ref<Component>& component : affected) component->Refresh();
}

void Object::MarkShown(List<Ref<Component>>& affected) {
    // Parents are marked before their children, so `parent_->shown_` is already up to date here.
    const bool shown = active_ && !dying_ && parent_ && parent_->shown_;
    // An unchanged flag ends the descent, since nothing below can have changed on its account.
    if (shown == shown_) return;
    shown_ = shown;
    for (const auto& component : components_) {
        if (!shown) component->StopSequences();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->MarkShown(affected);
}

Ref<Object> Object::Parent() const {
    return parent_ && parent_->parent_ ? parent_ : nullptr;
}

void Object::SetParent(Object* parent) {
    // The world pose is read before the move, because afterwards the same local numbers would be
    // measured from the new parent.
    const Vec2 position = Position();
    const float angle = Angle();
    const Vec2 scale = Scale();
    const float z = Z();
    MoveUnder(parent);
    const Vec2 inherited = parent_->Scale();
    // World scale 2 under a parent of scale 4 becomes a local 0.5. A parent flattened to zero on
    // either axis cannot be divided by, so the local scale then stays as it was.
    if (inherited.x != 0 && inherited.y != 0) scale_ = scale / inherited;
    SetZ(z);
    SetPose(position, angle);
    // Left until last, so components that start or stop because of the move see the restored pose.
    RefreshShown();
}

// The local numbers stay, so the object may jump in the world.
void Object::SetParentKeepingLocal(Object* parent) {
    MoveUnder(parent);
    PoseChanged();
    RefreshShown();
}

void Object::MoveUnder(Object* parent) {
    Object& adopter = parent ? *parent : SceneRoot();
    if (&adopter == parent_) return;
    // Checked before anything is detached. A loop would leave the subtree owning itself, cut off
    // from the root. `IsWithin` counts the object itself, so becoming its own parent is refused as
    // well.
    if (adopter.IsWithin(*this)) throw Fault(name + " cannot become its own descendant");
    adopter.children_.push_back(Detach());
    parent_ = &adopter;
    Visit([](Object& object) {
        for (const auto& component : object.components_) {
            if (component->live_) component->OnParentChanged();
        }
    });
}

// Needs a parent. The returned pointer is the sole owner, so dropping it destroys the object with
// its subtree.
std::unique_ptr<Object> Object::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

Ref<Object> Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) ThrowBadIndex(index, children_.size());
    return children_[index].get();
}

List<Ref<Object>> Object::Children() const {
    List<Ref<Object>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

// Goes down exactly one level a step and takes the first child of that name, without turning back.
// If two children are called Panel and only the second holds Open, "Panel/Open" finds nothing.
Ref<Object> Object::Find(std::string_view path) const {
    const Object* parent = this;
    Object* found = nullptr;
    for (const std::string_view step : Split(path, '/')) {
        const auto child =
            std::ranges::find_if(parent->children_, [&](const auto& c) { return c->name == step; });
        if (child == parent->children_.end()) return {};
        parent = found = child->get();
    }
    return found;
}

// Needs a parent, so it cannot be asked of the scene root.
int Object::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) -
                            siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    // Remembered here because `Detach` clears `parent_`.
    Object* parent = parent_;
    std::unique_ptr<Object> self = Detach();
    parent_ = parent;
    // The index counts places after the object has been taken out. Moving A to 2 in [A, B, C]
    // gives [B, C, A], and 9 is clamped to the same place.
    parent->children_.insert(parent->children_.begin() + Clamp(index, 0, parent->ChildCount()),
                             std::move(self));
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

Component& Object::AddComponent(const ComponentType& type) {
    Component& component = *components_.emplace_back(type.create());
    component.owner_ = this;
    component.type_ = &type;
    component.hooks_ = type.hooks;
    // Must follow the assignments above, since the component may start here and needs its owner,
    // type and hooks.
    component.Refresh();
    return component;
}

Ref<Object> CreateHiddenObject(std::string name, Object* parent) {
    Object& adopter = parent ? *parent : SceneRoot();
    Object& object = *adopter.children_.emplace_back(new Object());
    object.name = std::move(name);
    object.parent_ = &adopter;
    // Set directly rather than through `SetLayer`, as there are no components to tell yet.
    object.layer_ = adopter.layer_;
    return object;
}

// The object is already active when the caller gets it, so a component added later may start
// before its fields are set. Use `CreateHiddenObject` to fill them first.
Ref<Object> CreateObject(std::string name, Object* parent) {
    const Ref<Object> object = CreateHiddenObject(std::move(name), parent);
    object->SetActive(true);
    return object;
}

namespace {

// `label` picks the member to compare, so one walk serves both names and tags. It visits the whole
// shown tree even when the caller wants just the first match.
List<Ref<Object>> FindShown(std::string Object::*label, std::string_view text) {
    List<Ref<Object>> found;
    SceneRoot().Visit(
        [&](Object& object) {
            if (object.*label == text) found.push_back(object);
        },
        Hidden::Skip);
    return found;
}

Ref<Object> FirstOf(const List<Ref<Object>>& objects) {
    return objects.empty() ? nullptr : objects[0];
}

}  // namespace

Ref<Object> FindObject(std::string_view name) {
    return FirstOf(FindShown(&Object::name, name));
}
Ref<Object> FindTagged(std::string_view tag) {
    return FirstOf(FindAllTagged(tag));
}
List<Ref<Object>> FindAllTagged(std::string_view tag) {
    return FindShown(&Object::tag, tag);
}

}  // namespace bw
