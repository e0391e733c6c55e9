#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/fault.h"

namespace bw {

/// A part of the engine with state of its own and a place in the tick: input, physics, drawing, sound.
/// The world owns one of each, and they outlive all objects.
class System {
public:
    virtual ~System() = default;

    /// First in the tick: take what the devices have reported.
    virtual void BeginTick() {}
    /// Between the fixed updates and the sequences that wait on physics; 0, 1 or more times a tick.
    virtual void StepPhysics() {}
    /// Between the sequences and the late updates.
    virtual void Animate() {}
    /// Last in the tick, after destruction.
    virtual void EndTick() {}
};

/// The current world's system of exactly that class; null when it has none.
System* FindSystem(const std::type_info& type);
/// Hands a new system to the current world.
System& AdoptSystem(const std::type_info& type, System* system);

/// The current world's T. One that needs no arguments is made on first use; the others are added with
/// `World::AddSystem` when the world is put together.
template <class T>
T& GetSystem() {
    if (System* found = FindSystem(typeid(T))) return static_cast<T&>(*found);
    if constexpr (std::is_default_constructible_v<T>) {
        return static_cast<T&>(AdoptSystem(typeid(T), new T()));
    } else {
        throw Fault("this world has no " + TypeName(typeid(T)));
    }
}

}  // namespace bw
