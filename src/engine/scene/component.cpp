/*
 * Takes a component through create, enable and disable, and hands its sequences and delayed calls
 * to the world's scheduler. `Refresh` compares the flags with what has already been sent, so
 * repeated calls are harmless.
 */
#include "engine/scene/component.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace bw {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

void Component::Refresh() {
    // Doesn't look at `enabled_`, so a disabled component on a shown object is created too. The
    // flag is set first, so `OnCreate` isn't repeated if it throws or leads back here.
    if (!created_ && !dying_ && owner_->IsShown()) {
        created_ = true;
        Guarded(this, [&] { OnCreate(); });
    }
    // Worked out after `OnCreate`, which may itself change these flags.
    const bool live = enabled_ && !dying_ && owner_->IsShown();
    if (live == live_) return;
    live_ = live;
    if (live) {
        World::Current().Enlist(*this);
        Guarded(this, [&] { OnEnable(); });
    } else {
        World::Current().Delist(*this);
        Guarded(this, [&] { OnDisable(); });
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!owner_->IsShown() || dying_) {
        LogError("{} cannot start a sequence while {} is hidden", type_->name, owner_->Path());
        return {};
    }
    return World::Current().scheduler.Start(*this, std::move(sequence));
}

void Component::StopSequences() {
    // Sequences started before this belong to an earlier era and count as stopped; later ones are
    // unaffected.
    ++sequenceEra_;
}

void Component::CallLater(std::string_view method, float seconds) {
    // A period of 0 means a single call.
    CallRepeatedly(method, seconds, 0);
}

void Component::CallRepeatedly(std::string_view method, float seconds, float period) {
    World::Current().scheduler.AddCall(*this, method, seconds, period);
}

bool Component::IsCallPending(std::string_view method) const {
    return World::Current().scheduler.HasCall(*this, method);
}

void Component::CancelCalls(std::string_view method) {
    World::Current().scheduler.CancelCalls(*this, method);
}

void ReportFault(const Component* where) {
    const std::string place =
        where ? fmt::format("{} ({})", where->Owner().Path(), where->Type().name) : "engine";
    try {
        // Rethrows the exception being handled to reach its message, so this must be called from
        // inside a catch block.
        throw;
    } catch (const std::exception& error) {
        World::Current().CountFault(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace bw
