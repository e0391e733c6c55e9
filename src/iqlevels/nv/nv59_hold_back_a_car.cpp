#include "engine/animation/rig.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// The player starts a race and holds one racer back. The racers report to an N12 beside this.
class NV59 : public LevelHost {
public:
    NV59() : LevelHost({.winWait = 0.4f}) {}
};
BW_COMPONENT(NV59);

/// Drives along x. Whatever it runs into on the way wins or loses the level.
class NV59_Car : public Component {
public:
    Ref<N12> levelS;
    bool isRight = false;   ///< Its arrival wins.
    bool isTurtle = false;  ///< A finger stops it, until that finger lifts on it.
    float speed = 1;        ///< World units per second.
    bool canMove = false;
    Ref<Rig> anim;  ///< Optional; plays "run".

    static void Describe(Schema<NV59_Car>& s) {
        s.Required("levelS", &NV59_Car::levelS);
        s.Optional("isRight", &NV59_Car::isRight);
        s.Optional("isTurtle", &NV59_Car::isTurtle);
        s.Required("speed", &NV59_Car::speed);
        s.Optional("anim", &NV59_Car::anim);
        s.Method("StartMove", &NV59_Car::StartMove);
    }

    void OnLoad() override {
        if (!GetComponent<Rigidbody>()) throw Fault("a racer needs a Rigidbody");
        if (anim) anim->CheckClips({"run"});
    }

    void StartMove() {
        canMove = true;
        if (anim) anim->Loop("run");
    }

    void Update() override {
        if (isTurtle) FeelFingers();
        GetComponent<Rigidbody>()->SetVelocity({canMove && CanPlay() ? speed : 0, 0});
    }

    void OnTriggerEnter(Collider&) override {
        if (CanPlay() && canMove) levelS->Judge(isRight);
    }

private:
    void FeelFingers() {
        for (const Touch& touch : Input::Touches()) {
            if (TouchRect(Owner()).Contains(touch.world) && !Input::IsOverInterface(touch.id))
                canMove = touch.IsEnding();
        }
    }
};
BW_COMPONENT(NV59_Car);

/// Starts the race.
class NV59_StartButton : public TapItem {
public:
    List<Ref<NV59_Car>> listCar;
    Ref<BoxCollider> boxCol;  ///< Optional; switched on by the start.

    NV59_StartButton() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV59_StartButton>& s) {
        s.Inherit<TapItem>();
        s.Required("listCar", &NV59_StartButton::listCar);
        s.Optional("boxCol", &NV59_StartButton::boxCol);
    }

private:
    void OnTap() override {
        for (const Ref<NV59_Car>& car : listCar) car->StartMove();
        if (boxCol) boxCol->SetEnabled(true);
    }
};
BW_COMPONENT(NV59_StartButton);

}  // namespace bw
