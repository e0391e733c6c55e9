// Hold the runaway down with one finger, and bring the chaser to it with another.

#include <algorithm>

#include "engine/input/input.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/movable_items.h"
#include "iqkit/teaser.h"

namespace bw {

/// The chaser; notes when it has reached its goal.
class NV109_PoliceCar : public Component {
public:
    Ref<Object> itemToCheckPosition;
    float distanceThreshold = 1;
    bool isNearDes = false;

    static void Describe(Schema<NV109_PoliceCar>& s) {
        s.Required("itemToCheckPosition", &NV109_PoliceCar::itemToCheckPosition);
        s.Optional("distanceThreshold", &NV109_PoliceCar::distanceThreshold).Min(0);
    }

    void Update() override {
        if (CanPlay() && Distance(Position(), itemToCheckPosition->Position()) < distanceThreshold)
            isNearDes = true;
    }
};
BW_COMPONENT(NV109_PoliceCar);

/// Runs off to the left whenever the chaser is away from its start and no finger holds it.
class Nv109_CheckOtherMoveToRun : public Component {
public:
    Ref<MovableItemWithTouch> itemToCheckMovement;
    bool isLose = false;  ///< It has run at some time.

    static void Describe(Schema<Nv109_CheckOtherMoveToRun>& s) {
        s.Required("itemToCheckMovement", &Nv109_CheckOtherMoveToRun::itemToCheckMovement);
    }

    void Start() override { area_ = TouchRect(Owner()); }

    void Update() override {
        constexpr Vec2 kDash{-2, 0};
        constexpr float kDashSeconds = 1;
        if (!CanPlay()) return;
        // It is held from the moment a finger is over the place where it began until a finger is lifted
        // there.
        for (const Touch& touch : Input::Touches()) {
            if (area_.Contains(touch.world)) isTouching_ = !touch.IsEnding();
        }
        if (isTouching_ || !itemToCheckMovement->isMoving()) return;
        isLose = true;
        StopSequences();
        StartSequence(Move::MoveObjectOverSecond(Owner(), Position() + kDash, kDashSeconds));
    }

private:
    Rect area_;
    bool isTouching_ = false;
};
BW_COMPONENT(Nv109_CheckOtherMoveToRun);

/// The judge of the chase, on the host's object. An escape is one loss.
class Nv109 : public Component {
public:
    Ref<NV109_PoliceCar> policeCar;
    Ref<Nv109_CheckOtherMoveToRun> itemRun_BadCar;

    static void Describe(Schema<Nv109>& s) {
        s.Required("policeCar", &Nv109::policeCar);
        s.Required("itemRun_BadCar", &Nv109::itemRun_BadCar);
    }

    void OnLoad() override {
        if (!GetComponent<N12>()) throw Fault("its object needs an N12");
    }

    void Update() override {
        if (!CanPlay()) return;
        if (policeCar->isNearDes) {
            GetComponent<N12>()->Win();
        } else if (itemRun_BadCar->isLose && !std::exchange(hasLost_, true)) {
            GetComponent<N12>()->Lose();
        }
    }

private:
    bool hasLost_ = false;
};
BW_COMPONENT(Nv109);

}  // namespace bw
