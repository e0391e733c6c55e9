/*
 * Decides on the press which object a touch belongs to, and sends the rest of that touch there
 * wherever the finger goes. The pickers find the object, the interface's before the world's, and
 * `holds_` remembers it by touch id until the release. Input must call `Route` once a tick, with
 * the world positions already filled in.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>

namespace bw {
namespace {

void Send(Object* object, void (Component::*callback)(const Pointer&), const Pointer& pointer) {
    // Asked at each send, so an object hidden in the middle of a drag hears no more, not even the
    // release, unless it is shown again.
    if (!object || !object->IsShown()) return;
    Notify(*object, [&](Component& component) { (component.*callback)(pointer); });
}

}  // namespace

void PointerRouter::SetPicker(PickLayer layer, Picker picker) {
    pickers_[static_cast<size_t>(layer)] = std::move(picker);
}

Object* PointerRouter::Pick(const Pointer& pointer) const {
    Object* hit = Pick(PickLayer::Interface, pointer);
    return hit ? hit : Pick(PickLayer::World, pointer);
}

Object* PointerRouter::Pick(PickLayer layer, const Pointer& pointer) const {
    const Picker& picker = pickers_[static_cast<size_t>(layer)];
    return picker ? picker(pointer) : nullptr;
}

bool PointerRouter::IsOverInterface(const Pointer& pointer) const {
    // A press that closes a popup must not count as a press on the level that it lays bare.
    const auto hold = holds_.find(pointer.id);
    if (hold != holds_.end() && hold->second.justTakenByInterface) return true;
    return Pick(PickLayer::Interface, pointer) != nullptr;
}

Object* PointerRouter::HeldBy(int id) const {
    const auto hold = holds_.find(id);
    return hold == holds_.end() ? nullptr : hold->second.object.Get();
}

void PointerRouter::Transfer(int id, Object* to) {
    // A touch without a hold is ignored rather than given one.
    if (const auto hold = holds_.find(id); hold != holds_.end()) hold->second.object = to;
}

void PointerRouter::Route(const List<Touch>& touches) {
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Press(touch);
        } else if (touch.IsEnding()) {
            // The hold goes only after the release is sent, so that `HeldBy` still answers inside
            // the callback.
            Send(HeldBy(touch.id), &Component::OnPointerRelease, touch);
            holds_.erase(touch.id);
        } else {
            // Cleared before the callback, from the tick after the press on, so `IsOverInterface`
            // goes back to asking the picker.
            holds_[touch.id].justTakenByInterface = false;
            Send(HeldBy(touch.id), &Component::OnPointerDrag, touch);
        }
    }
}

void PointerRouter::Press(const Pointer& pointer) {
    Hold& hold = holds_[pointer.id] = {};
    Guarded(nullptr, [&] {
        hold.object = Pick(PickLayer::Interface, pointer);
        hold.justTakenByInterface = hold.object != nullptr;
        if (!hold.object) hold.object = Pick(PickLayer::World, pointer);
    });
    // Sent once the hold is in place, so a component may already `Transfer` the touch from its
    // press callback.
    Send(hold.object, &Component::OnPointerPress, pointer);
}

}  // namespace bw
