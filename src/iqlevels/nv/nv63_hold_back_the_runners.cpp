#include "iqkit/teaser.h"
#include "iqlevels/nv/ease_to.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player holds the fast runners while starting the race. Its first three children are the runners.
class NV63 : public LoggedHost {
public:
    NV63() : LoggedHost({.winWait = 0.4f}) {}

    static void Describe(Schema<NV63>& s) {
        s.Inherit<LevelHost>();
        s.Method("Go", &NV63::Go);
    }

    void OnLoad() override;
    void Go();

    /// Only the first arrival counts, even if a hint opens the play gate again afterwards.
    void Arrive(bool isTurtle) {
        if (!std::exchange(isDecided_, true)) Judge(isTurtle);
    }

private:
    static constexpr int kRunners = 3;

    bool isDecided_ = false;
};

/// A runner, who misses the start while he is held.
class NV63_Moving : public Component {
public:
    bool isPressed = false;
    Ref<Object> target;
    bool isTurtle = false;  ///< His arrival wins, and anyone else's loses.
    float speed = 1;        ///< The seconds of his `EaseTo`, so higher is slower.
    Ref<NV63> levelController;
    Event<> onRun;  ///< The level's own flourish, as he sets off.

    static void Describe(Schema<NV63_Moving>& s) {
        s.Required("target", &NV63_Moving::target);
        s.Optional("isTurtle", &NV63_Moving::isTurtle);
        s.Optional("speed", &NV63_Moving::speed).Min(0);
        s.Required("levelController", &NV63_Moving::levelController);
        s.Optional("onRun", &NV63_Moving::onRun);
    }

    void OnPointerPress(const Pointer&) override { isPressed = true; }
    void OnPointerRelease(const Pointer&) override { isPressed = false; }

    /// Each start sets him off afresh from where he is.
    void Move() {
        constexpr Vec2 kPastTheLine{0.2f, 0};
        if (isPressed) return;
        StartSequence(EaseTo(Owner(), target->Position() + kPastTheLine, speed));
        onRun();
    }

    void Update() override {
        if (CanPlay() && Position().x >= target->Position().x) levelController->Arrive(isTurtle);
    }
};

BW_COMPONENT(NV63);
BW_COMPONENT(NV63_Moving);

void NV63::OnLoad() {
    for (int i = 0; i < kRunners; ++i) {
        if (i >= Owner().ChildCount() || !Owner().Child(i)->GetComponent<NV63_Moving>())
            throw Fault("the first three children must be runners");
    }
}

void NV63::Go() {
    for (int i = 0; i < kRunners; ++i) Owner().Child(i)->GetComponent<NV63_Moving>()->Move();
}

/// Starts the race, whether or not play has begun.
class NV63_Btn : public Component {
public:
    Ref<NV63> levelController;

    static void Describe(Schema<NV63_Btn>& s) { s.Required("levelController", &NV63_Btn::levelController); }

    void OnPointerPress(const Pointer&) override { levelController->Go(); }
};
BW_COMPONENT(NV63_Btn);

}  // namespace bw
