#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/object.h"
#include "engine/sequence/sequence.h"

namespace bw {

class Collider;
struct Collision;
template <class T>
class Schema;

/// The mouse or a finger, as a pressed object sees it.
struct Pointer {
    int id = 0;   ///< Stable while the finger is down; the mouse is 0.
    Vec2 screen;  ///< Pixels from the bottom left corner.
    Vec2 world;   ///< The same point through the main camera.
};

/// The callbacks that are frequent enough to be sent only to classes that override them.
enum class Hook : uint8_t {
    Update,
    LateUpdate,
    FixedUpdate,
    PoseChanged,
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
};

/// One piece of an object's behaviour. Derive from it, override the callbacks you need, list the fields that
/// content may set in a static `Describe` (see Schema), and register the class with `BW_COMPONENT`.
class Component : public Entity {
public:
    static void Describe(Schema<Component>&) {}

    Object& Owner() const { return *owner_; }
    const ComponentType& Type() const { return *type_; }

    /// A disabled component gets no start and no updates. Its sequences, presses and contacts go on.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on a shown object: between `OnEnable` and `OnDisable`.
    bool IsLive() const { return live_; }
    bool Overrides(Hook hook) const { return hooks_ >> static_cast<int>(hook) & 1; }

    // Shorthands for the owner's.
    Vec2 Position() const { return owner_->Position(); }
    void SetPosition(Vec2 position) { owner_->SetPosition(position); }
    bool HasTag(std::string_view tag) const { return owner_->HasTag(tag); }
    template <class T>
    Ref<T> GetComponent() const {
        return owner_->GetComponent<T>();
    }

    /// Runs the sequence up to its first wait, then on over later ticks until it ends, is stopped, or the
    /// object is hidden or destroyed. On a hidden object it logs an error and does nothing.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequences();

    /// Calls a method listed in `Describe` after that much game time, even if the object is hidden by then.
    void CallLater(std::string_view method, float seconds);
    /// The same, and again every `period` seconds until cancelled.
    void CallRepeatedly(std::string_view method, float seconds, float period);
    bool IsCallPending(std::string_view method) const;
    /// Without a name, cancels all of this component's.
    void CancelCalls(std::string_view method = {});

    // Life cycle, in order.

    /// Once when a content file has been read, while everything is still hidden; copies do not get it. The
    /// place to derive geometry from fields, and to refuse bad values by throwing a Fault, which is reported
    /// with the file and line.
    virtual void OnLoad() {}
    /// Once, when the object is first shown.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// Before every physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After updates, sequences and animation.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}

    // A press on the object's collider or interface element. Drag comes on every held tick, and the release
    // comes here wherever it happens.
    virtual void OnPointerPress(const Pointer&) {}
    virtual void OnPointerDrag(const Pointer&) {}
    virtual void OnPointerRelease(const Pointer&) {}

    // Contacts, delivered after the physics step. The argument describes the other side.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    /// Sent to both sides: the object that was hit gets the emitter's object, and the other way round.
    virtual void OnParticleHit(Object&) {}

    // Notices from the operating system.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnLowMemory() {}

    // For components that mirror their object elsewhere, such as bodies. Sent while live, from inside the
    // change, so they must only take note and change no object.

    /// The object or an ancestor was moved, turned or scaled.
    virtual void OnPoseChanged() {}
    /// The object or an ancestor got another parent.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Object;
    friend class World;
    friend class Scheduler;
    friend class UpdateList;

    /// Sends whichever of create, enable and disable the current flags call for.
    void Refresh();

    Object* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::array<int, 3> updateSlots_{-1, -1, -1};  ///< Places in the update, late and fixed lists.
    uint32_t sequenceEra_ = 0;                    ///< Sequences started in an earlier era have been stopped.
    uint16_t hooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;
    bool started_ = false;
    bool dying_ = false;
};

/// Logs the exception being handled with the object's path, and counts an engine fault.
void ReportFault(const Component* where);

/// The edge at which the engine calls into game code: whatever is thrown inside stops here.
template <class Call>
void Guarded(const Component* where, Call&& call) {
    try {
        call();
    } catch (const std::exception&) {
        ReportFault(where);
    }
}

/// Calls `call(component)`, guarded, for every component of the object.
template <class Call>
void Notify(const Object& object, Call&& call) {
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        Guarded(&component, [&] { call(component); });
    }
}

}  // namespace bw
