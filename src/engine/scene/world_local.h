#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace bw {

/// Differs for every world that this process makes.
uint64_t WorldSerial();

/// Static state that starts afresh with every world: `static inline WorldLocal<bool> canPlay;`.
/// A static Ref needs none, since its target goes with the world.
template <class T>
class WorldLocal {
public:
    WorldLocal() = default;
    explicit WorldLocal(T initial) : initial_(std::move(initial)) {}

    T& operator*() {
        if (!value_ || serial_ != WorldSerial()) {
            value_.emplace(initial_);
            serial_ = WorldSerial();
        }
        return *value_;
    }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    WorldLocal& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    T initial_{};
    std::optional<T> value_;
    uint64_t serial_ = 0;
};

}  // namespace bw
