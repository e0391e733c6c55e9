#include "iqkit/input/shake.h"
#include "iqlevels/level/story_level.h"

namespace bw {

/// Marks the one to be saved.
class Stickman11Animation : public Component {};
BW_COMPONENT(Stickman11Animation);

/// Marks the one to be shaken off.
class Robber11 : public Component {};
BW_COMPONENT(Robber11);

/// Knows whether a finger holds him.
class StickmanLv11 : public Component {
public:
    /// Any release on him lets go, even while another finger is still on him.
    bool isHolding() const { return isHolding_; }

    void OnPointerPress(const Pointer& pointer) override {
        isHolding_ = true;
        TapEffect::On(pointer.world);
        Log("Holding S");
    }

    void OnPointerRelease(const Pointer&) override {
        isHolding_ = false;
        Log("Not holding S");
    }

private:
    bool isHolding_ = false;
};
BW_COMPONENT(StickmanLv11);

/// Shake the robber off while holding on to his victim.
class Level11 : public ShakeLevel {
public:
    Ref<StickmanLv11> stickman;
    Ref<Stickman11Animation> sAnimation;
    Ref<Robber11> robber;
    Ref<Object> robberPosition;

    Level11()
        : ShakeLevel(
              {.startWait = 0, .opensGate = false, .winWait = 0, .win = Settles::Play, .loseZoom = 1}) {}

    static void Describe(Schema<Level11>& s) {
        s.Inherit<StoryLevel>();
        s.Required("stickman", &Level11::stickman);
        s.Required("sAnimation", &Level11::sAnimation);
        s.Required("stickManPosition", &Level11::leadMark);
        s.Required("robber", &Level11::robber);
        s.Required("robberPosition", &Level11::robberPosition);
        s.Method("Again", &Level11::Again);
    }

    /// Another try after a loss.
    void Again() { StartLevel(); }

private:
    void SetUp() override {
        StepOn(sAnimation->Owner());
        robber->SetPosition(robberPosition->Position());
    }

    // A loss leaves the detector on; only the win switches it off.
    void OnShake() override {
        canPlay = false;
        if (!stickman->isHolding()) return Lose();
        Shake::instance->StopCheck();
        Win();
    }
};
BW_COMPONENT(Level11);

}  // namespace bw
