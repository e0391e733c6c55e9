// Props of the mini-puzzles. They take presses while no popup is up and the level is undecided.

#include "frame/flow/game_controller.h"
#include "iqkit/motion/springs.h"
#include "iqkit/puzzles/mini_puzzle.h"

namespace bw {

/// Pops into view and wobbles under a tap, to no further end.
class ClickableObject : public Component {
public:
    void Start() override {
        constexpr float kSlack = 0.02f;
        defaultScale_ = Owner().LocalScale();
        motion_ = StartSequence(Springs::PopUp(Owner(), defaultScale_, kSlack));
    }

    void OnPointerPress(const Pointer&) override {
        if (!IsPanelGateOpen()) return;
        PlayPuzzleSound(SFX::buttonAppear);
        motion_.Stop();
        motion_ = StartSequence(Springs::Wobble(Owner(), defaultScale_.x));
    }

private:
    Vec2 defaultScale_{1, 1};
    SequenceHandle motion_;
};
BW_COMPONENT(ClickableObject);

/// The first tap raises its event.
class EventClickableObject : public Component {
public:
    Event<> callback;

    static void Describe(Schema<EventClickableObject>& s) {
        s.Optional("callback", &EventClickableObject::callback);
    }

    void OnPointerPress(const Pointer&) override {
        if (IsPanelGateOpen() && !std::exchange(triggered_, true)) callback();
    }

private:
    bool triggered_ = false;
};
BW_COMPONENT(EventClickableObject);

/// A tap opens it, which wins.
class ColaBottle : public MiniPuzzle {
public:
    AudioClip clickSFX;

    static void Describe(Schema<ColaBottle>& s) {
        s.Inherit<MiniPuzzle>();
        s.Optional("clickSFX", &ColaBottle::clickSFX);
    }

    void OnPointerPress(const Pointer&) override {
        if (!IsPanelGateOpen()) return;
        SoundManager::Instance->PlaySFX(clickSFX);
        Solve();
    }
};
BW_COMPONENT(ColaBottle);

}  // namespace bw
