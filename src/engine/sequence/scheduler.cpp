/*
 * Runs coroutines and delayed method calls on behalf of components. A started sequence runs at
 * once up to its first wait; `Resume` later steps on those whose wait ends in the given phase.
 * Stopping, finishing or cancelling only marks an entry, and `Sweep` alone removes it, so indices
 * hold while sequences and calls start or stop one another.
 */
#include "engine/sequence/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace bw {
namespace {

/// Sums of ticks miss a round duration by a hair; that must not cost a whole tick.
constexpr double kTolerance = 1e-5;

/// Never reset, so that a handle from an earlier world names nothing in a later one.
uint64_t lastSequenceId = 0;

// With `due` at 0.5, a clock at 0.499995 counts as there, while one at 0.4833, a tick short, does
// not.
bool HasCome(double due, double now) {
    return now + kTolerance >= due;
}

}  // namespace

bool SequenceHandle::IsRunning() const {
    return id_ != 0 && World::Current().scheduler.IsRunning(id_);
}

void SequenceHandle::Stop() const {
    if (id_ != 0) World::Current().scheduler.Stop(id_);
}

// The entry joins the list before its first step, so a sequence started from within that step gets
// a higher id and a later place. The returned handle may name a sequence that is already over.
SequenceHandle Scheduler::Start(Component& owner, Sequence sequence) {
    const uint64_t id = ++lastSequenceId;
    Advance(*running_.emplace_back(new Running{id, std::move(sequence), owner, owner.sequenceEra_}));
    return SequenceHandle(id);
}

// A binary search works because `Start` appends rising ids and `Sweep` keeps the order.
Scheduler::Running* Scheduler::Find(uint64_t id) const {
    const auto found =
        std::ranges::lower_bound(running_, id, {}, [](const auto& running) { return running->id; });
    return found != running_.end() && (*found)->id == id ? found->get() : nullptr;
}

bool Scheduler::IsRunning(uint64_t id) const {
    const Running* running = Find(id);
    return running && !IsOver(*running);
}

void Scheduler::Stop(uint64_t id) {
    if (Running* running = Find(id)) running->ended = true;
}

// The era was copied from the owner at the start, so a change of the owner's era ends all its
// earlier sequences at once.
bool Scheduler::IsOver(const Running& running) {
    return running.ended || !running.owner || running.owner->sequenceEra_ != running.era;
}

bool Scheduler::IsDue(const Running& running, Phase phase) {
    if (running.waitsFor == Wait::Kind::PhysicsStep) return phase == Phase::PhysicsStep;
    if (running.waitsFor == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    // A wait never ends in the tick it began in, so even `Seconds(0)` lasts until the next one.
    if (phase != Phase::Update || running.waitingSince == Time::TickCount()) return false;
    if (running.waitsFor == Wait::Kind::Frame) return true;
    return HasCome(running.due, running.waitsFor == Wait::Kind::RealTime ? Time::RealNow() : Time::Now());
}

void Scheduler::Resume(Phase phase) {
    const size_t count = running_.size();  // Those started meanwhile have already had their turn.
    for (size_t i = 0; i < count; ++i) {
        // Starting a sequence may move the pointers in `running_` but not what they point to, so
        // this reference stays good.
        Running& running = *running_[i];
        if (IsDue(running, phase) && !IsOver(running)) Advance(running);
    }
}

void Scheduler::Advance(Running& running) {
    const Sequence::Handle handle = running.sequence.handle_;
    if (const Wait* wait = Step(handle)) {
        running.waitsFor = wait->kind;
        running.due = (wait->kind == Wait::Kind::RealTime ? Time::RealNow() : Time::Now()) + wait->seconds;
        running.waitingSince = Time::TickCount();
        return;
    }
    // Marked first, since a finished coroutine must not be resumed. Its exception was kept in the
    // promise and surfaces only here, inside `Guarded`.
    running.ended = true;
    if (handle.promise().error)
        Guarded(running.owner, [&] { std::rethrow_exception(handle.promise().error); });
}

// Runs a coroutine, and the ones that it awaits, up to the next wait. Null when it has finished.
const Wait* Scheduler::Step(Sequence::Handle handle) {
    Sequence::promise_type& promise = handle.promise();
    for (;;) {
        if (promise.inner) {
            if (const Wait* wait = Step(promise.inner)) return wait;
            // Cleared before the resume, in which the coroutine may set a new `inner`. The awaiter
            // has its own copy of the handle, from which it rethrows the inner error.
            promise.inner = nullptr;
        }
        handle.resume();
        if (handle.done()) return nullptr;
        // An `inner` set by the resume sends the loop round to run it at once, so nesting costs no
        // tick.
        if (!promise.inner) return &promise.wait;
    }
}

void Scheduler::Sweep() {
    std::erase_if(running_, [](const auto& running) { return IsOver(*running); });
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

// The method is looked up once, here, and must take no parameters, because `RunDueCalls` passes
// none. The delay is game time.
void Scheduler::AddCall(Component& owner, std::string_view method, float seconds, float period) {
    const MethodInfo* info = owner.Type().members.FindMethod(method);
    if (!info || !info->parameters.empty()) {
        throw Fault(fmt::format("{} describes no method {}() to call later", owner.Type().name, method));
    }
    calls_.push_back({owner, info, Time::Now() + seconds, period});
}

bool Scheduler::HasCall(const Component& owner, std::string_view method) const {
    return std::ranges::any_of(
        calls_, [&](const DelayedCall& call) { return call.owner == &owner && call.method->name == method; });
}

// Only empties the owner, so a method may cancel calls while `RunDueCalls` walks the list.
void Scheduler::CancelCalls(const Component& owner, std::string_view method) {
    for (DelayedCall& call : calls_) {
        if (call.owner == &owner && (method.empty() || call.method->name == method)) call.owner = nullptr;
    }
}

void Scheduler::RunDueCalls() {
    // Calls added by the methods run below wait for the next pass.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy, since the method may add calls and so reallocate `calls_`.
        const DelayedCall call = calls_[i];
        if (!call.owner || !HasCome(call.due, Time::Now())) continue;
        if (call.period > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due at 2.0 and
            // run at 2.01, a period of 0.5 gives 2.5.
            calls_[i].due += call.period;
        } else {
            // Emptied before the call, so the method no longer finds itself pending and its own
            // new call is kept.
            calls_[i].owner = nullptr;
        }
        Guarded(call.owner, [&] { call.method->call(*call.owner, {}); });
    }
}

}  // namespace bw
