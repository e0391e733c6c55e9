/*
 * Plays one state at a time by sampling its curves into held values. Requests such as Play,
 * SetTrigger and SetBool end in Enter, which swaps the state and releases the values that the new
 * one does not drive. In the animation phase Animate advances the playhead, applies the tracks,
 * fires the cues passed and moves on to the next state; CatchUp applies a state that was entered
 * too late for that. Flags and cues can run callbacks that enter another state in the middle of a
 * step, so the loops compare entries_ with the count they started from.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace bw {
namespace {

const Transition* FindTransition(const List<Transition>& transitions, std::string_view cause) {
    for (const Transition& transition : transitions) {
        if (transition.cause == cause) return &transition;
    }
    return nullptr;
}

}  // namespace

BW_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& s) {
    s.Required("states", &Animator::states);
    s.Optional("triggers", &Animator::triggers);
    s.Optional("bools", &Animator::bools);
    s.Optional("start", &Animator::start);
    s.Optional("speed", &Animator::speed).Min(0);
    s.Optional("realTime", &Animator::realTime);
    s.Method("Play", &Animator::Play);
    s.Method("Restart", &Animator::Restart);
    s.Method("SetTrigger", &Animator::SetTrigger);
    s.Method("SetBool", &Animator::SetBool);
}

// Checks each state name that the animator refers to, so that a misspelt one fails on loading and
// not in play. Empty names pass, as an empty next means that nothing follows and an empty start
// means "idle".
void Animator::OnLoad() {
    const auto check = [this](const std::string& state) {
        if (!state.empty() && !HasState(state)) throw Fault("the animator has no state '" + state + "'");
    };
    const auto checkAll = [&](const List<Transition>& transitions) {
        for (const Transition& transition : transitions) check(transition.state);
    };
    check(start);
    checkAll(triggers);
    checkAll(bools);
    for (const AnimatorState& state : states) {
        check(state.next);
        checkAll(state.on);
    }
}

void Animator::OnEnable() {
    AnimationSystem::Add(*this);
    // A component that was merely disabled still has its state and resumes it; after hiding there
    // is none, so the start state begins.
    if (!current_) Enter(StartState());
}

void Animator::OnDisable() {
    AnimationSystem::Remove(*this);
    if (!Owner().IsShown()) Enter(nullptr);
}

void Animator::Play(const std::string& state) {
    if (CurrentState() != state) Restart(state);
}

void Animator::Restart(const std::string& state) {
    const AnimatorState* found = FindState(state);
    // Comes before the check for being shown, so a wrong name is reported even while the object is
    // hidden.
    if (!found) return ReportMissing("state", state);
    if (Owner().IsShown()) Enter(found);
}

// Looks in the current state's own transitions first, then in the general ones, then for a state
// named like the trigger. A trigger that only some other state listens to is ignored silently; one
// known nowhere is reported.
void Animator::SetTrigger(const std::string& trigger) {
    const Transition* transition = current_ ? FindTransition(current_->on, trigger) : nullptr;
    if (!transition) transition = FindTransition(triggers, trigger);
    if (transition) return Play(transition->state);
    if (HasState(trigger)) return Play(trigger);

    const auto listens = [&](const AnimatorState& state) { return FindTransition(state.on, trigger); };
    if (std::none_of(states.begin(), states.end(), listens)) ReportMissing("trigger", trigger);
}

void Animator::SetBool(const std::string& name, bool value) {
    const Transition* transition = FindTransition(bools, name);
    if (!transition) return ReportMissing("bool", name);
    if (value) {
        Play(transition->state);
    } else if (CurrentState() == transition->state) {
        Enter(StartState());
    }
}

std::string_view Animator::CurrentState() const {
    return current_ ? std::string_view(current_->name) : std::string_view();
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

void Animator::ReportMissing(const char* kind, std::string_view name) const {
    // The throw stays inside Guarded, so the caller carries on.
    Guarded(this, [&] {
        throw Fault(std::string("the animator has no ") + kind + " '" + std::string(name) + "'");
    });
}

void Animator::Enter(const AnimatorState* state) {
    ++entries_;
    current_ = state;
    // With no state there is nothing to apply, and CatchUp must not call Apply, which dereferences
    // current_.
    applied_ = !state;
    if (state) playhead_ = Playhead(state->length, state->loop, state->from);
    if (state && state->keep) return;

    // Releasing a flag runs callbacks, which may come back here, so the list is put in order first.
    const auto dropped = std::stable_partition(held_.begin(), held_.end(), [&](const HeldValue& held) {
        return state && state->Drives(held.Target());
    });
    // Moved to a local list, because a callback during Release may change held_.
    std::vector<HeldValue> released(dropped, held_.end());
    held_.erase(dropped, held_.end());
    for (HeldValue& held : released) held.Release();
}

void Animator::Animate(float seconds) {
    if (!IsPlaying()) return;
    const AnimatorState& state = *current_;
    const int entry = entries_;
    const Playhead::Step step = playhead_.Advance(seconds * speed);
    Apply();
    for (const AnimatorState::Cue& cue : state.cues) {
        // A cue may enter another state, and the cues left over from this one must then not fire.
        if (entries_ == entry && step.Passes(cue.time)) cue.action();
    }
    // The new state is first shown by CatchUp, at the end of the same tick.
    if (entries_ == entry && step.ended && !state.next.empty()) Enter(FindState(state.next));
}

void Animator::CatchUp() {
    if (!applied_) Apply();
}

void Animator::Apply() {
    // Set before the loop, so that if a callback enters another state, the false set by Enter
    // stands and CatchUp shows that state.
    applied_ = true;
    const AnimatorState& state = *current_;
    const int entry = entries_;
    for (const AnimatorState::Track& track : state.tracks) {
        if (entries_ != entry) return;
        const AnimatedValue& target = track.target;
        if (!target.Exists()) continue;
        // Taken before the picture is replaced too, so that the old one is remembered. The
        // reference is good only until held_ next changes.
        HeldValue& held = Hold(target);
        float value = track.curve.At(playhead_.Time());
        if (target.channel == Channel::Picture) {
            target.Picture() = state.pictures[static_cast<size_t>(value)];
            continue;
        }
        // The amount scales the distance from rest: at 0.5 an offset of 10 becomes 5 and a scale
        // of 1.2 becomes 1.1.
        if (track.relative)
            value = IsScale(target.channel) ? 1 + (value - 1) * state.amount : value * state.amount;
        held.Write(value, track.relative);
    }
}

HeldValue& Animator::Hold(const AnimatedValue& value) {
    for (HeldValue& held : held_) {
        if (held.Target().IsSame(value)) return held;
    }
    return held_.emplace_back(value);
}

}  // namespace bw
