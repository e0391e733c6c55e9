#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_state.h"
#include "engine/animation/playhead.h"

namespace bw {

/// Plays one named state at a time on its object and others near it (docs/animation.md).
///
/// Hiding the object puts everything back at rest, and while it is hidden all requests are ignored. Disabling
/// the component only pauses it. Asking for a state or a trigger that it does not have counts as an engine
/// fault, but throws nothing: a missing flourish must not cut a win short.
class Animator : public Component, public Animated {
public:
    List<AnimatorState> states;
    List<Transition> triggers;
    List<Transition> bools;
    std::string start;  ///< Empty: "idle", if there is such a state.
    float speed = 1;
    bool realTime = false;

    static void Describe(Schema<Animator>& s);

    /// Does nothing when that state is the current one, even if it has ended.
    void Play(const std::string& state);
    /// Plays the state from its beginning, whatever is playing.
    void Restart(const std::string& state);
    void SetTrigger(const std::string& trigger);
    void SetBool(const std::string& name, bool value);

    bool HasState(std::string_view state) const { return FindState(state) != nullptr; }
    /// Empty when there is none.
    std::string_view CurrentState() const;
    /// False once a state that does not loop has reached its end.
    bool IsPlaying() const { return current_ && !playhead_.IsFinished(); }

    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(float seconds) override;
    bool UsesRealTime() const override { return realTime; }
    void CatchUp() override;

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* StartState() const { return FindState(start.empty() ? "idle" : start); }
    void ReportMissing(const char* kind, std::string_view name) const;
    /// Null leaves everything at rest.
    void Enter(const AnimatorState* state);
    void Apply();
    HeldValue& Hold(const AnimatedValue& value);

    const AnimatorState* current_ = nullptr;
    Playhead playhead_;
    std::vector<HeldValue> held_;
    int entries_ = 0;  ///< Counts changes of state, by which a step notices that a callback has overtaken it.
    bool applied_ = true;
};

}  // namespace bw
