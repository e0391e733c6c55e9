#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace bw {

struct MethodInfo;

/// Runs a world's sequences and delayed calls, each kind in the order it was started.
class Scheduler {
public:
    /// The moments of a tick at which sequences go on.
    enum class Phase { PhysicsStep, Update, EndOfFrame };

    SequenceHandle Start(Component& owner, Sequence sequence);
    bool IsRunning(uint64_t id) const;
    void Stop(uint64_t id);
    void Resume(Phase phase);

    /// A period of 0 calls once.
    void AddCall(Component& owner, std::string_view method, float seconds, float period);
    bool HasCall(const Component& owner, std::string_view method) const;
    /// An empty name cancels all of the owner's.
    void CancelCalls(const Component& owner, std::string_view method);
    void RunDueCalls();

    /// Frees the sequences that have ended. Must come before their owners are freed, and not from a sequence.
    void Sweep();

private:
    struct Running {
        uint64_t id;
        Sequence sequence;
        Ref<Component> owner;
        uint32_t era;
        Wait::Kind waitsFor = Wait::Kind::Frame;
        double due = 0;
        int64_t waitingSince = 0;  ///< The tick in which the wait began.
        bool ended = false;
    };
    struct DelayedCall {
        Ref<Component> owner;  ///< Emptied to cancel.
        const MethodInfo* method;
        double due;
        float period;
    };

    static bool IsOver(const Running& running);
    static bool IsDue(const Running& running, Phase phase);
    static void Advance(Running& running);
    static const Wait* Step(Sequence::Handle handle);
    Running* Find(uint64_t id) const;

    std::vector<std::unique_ptr<Running>> running_;
    std::vector<DelayedCall> calls_;
};

}  // namespace bw
