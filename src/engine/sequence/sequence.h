#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace bw {

/// What a sequence can `co_await`; made by the functions below.
struct Wait {
    enum class Kind : uint8_t { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame };
    Kind kind = Kind::Frame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Game time, and at least until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
/// Goes on counting while the time scale is 0.
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}
/// Until after the contacts of the next physics step.
inline Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}
/// Until after the late updates.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A routine that unfolds over time: a coroutine that does nothing until a component's `StartSequence` or
/// another sequence's `co_await` runs it. To wait for a condition, loop over `co_await NextFrame()`.
///
/// Take parameters by value, and write sequences as functions, not as capturing lambdas: the caller's stack
/// is gone after the first wait.
class [[nodiscard]] Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;     ///< What the coroutine last stopped for, unless that was `inner`.
        Handle inner;  ///< The sequence being awaited, which the awaiting coroutine's frame owns.
        std::exception_ptr error;

        struct InnerAwaiter : std::suspend_always {
            Handle finished;
            void await_resume() const {
                if (finished.promise().error) std::rethrow_exception(finished.promise().error);
            }
        };

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        InnerAwaiter await_transform(Sequence&& sequence) {
            inner = sequence.handle_;
            return {{}, inner};
        }
    };

    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;
    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a started sequence. Harmless when empty or when the sequence is over.
class SequenceHandle {
public:
    SequenceHandle() = default;
    bool IsRunning() const;
    void Stop() const;

private:
    friend class Scheduler;
    explicit SequenceHandle(uint64_t id) : id_(id) {}

    uint64_t id_ = 0;
};

}  // namespace bw
