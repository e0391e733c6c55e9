#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/fault.h"

namespace bw {

/// What a Ref can point at: an object or a component.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

private:
    template <class>
    friend class Ref;

    /// A counter that outlives the entity and moves on when it dies, which is how references notice.
    uint32_t* generation_;
};

/// A weak handle to an object, a component or an interface of a component. It reads as empty once its target
/// is destroyed, and using an empty one is a Fault. Keep a Ref, never a plain pointer, beyond one call.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Entity, T>) {
            cell_ = static_cast<const Entity*>(target)->generation_;
        } else {
            cell_ = dynamic_cast<const Entity&>(*target).generation_;
        }
        generation_ = *cell_;
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    /// Null when empty.
    T* Get() const { return cell_ && *cell_ == generation_ ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyReference(typeid(T*));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* target_ = nullptr;
    const uint32_t* cell_ = nullptr;
    uint32_t generation_ = 0;
};

}  // namespace bw
