// Bodies and triggers that decide a level by what runs into them.

#include "engine/physics/physics.h"
#include "iqkit/host/choice_items.h"
#include "iqkit/motion/path_movers.h"
#include "iqkit/teaser.h"

namespace bw {

/// Pushes on along x, whatever is in its way and whether or not play has begun.
class NV27_Item : public Component {
public:
    float speed = 1;  ///< World units per second.

    static void Describe(Schema<NV27_Item>& s) { s.Required("speed", &NV27_Item::speed); }

    void OnLoad() override {
        if (!GetComponent<Rigidbody>()) throw Fault("there is no Rigidbody to push");
    }

    void Update() override { GetComponent<Rigidbody>()->SetVelocity({speed, 0}); }
};
BW_COMPONENT(NV27_Item);

/// Whatever enters its trigger is judged twice over: by the trigger flags, where losing comes first, and then
/// by the collider flags, where winning comes first.
class NV116_RigidbodyCheck : public Component {
public:
    bool touchTriggerLose = false;
    bool touchTriggerWin = false;
    bool touchColliderWin = false;
    bool touchColliderLose = false;
    Ref<N12> levelS;

    static void Describe(Schema<NV116_RigidbodyCheck>& s) {
        s.Optional("touchTriggerLose", &NV116_RigidbodyCheck::touchTriggerLose);
        s.Optional("touchTriggerWin", &NV116_RigidbodyCheck::touchTriggerWin);
        s.Optional("touchColliderWin", &NV116_RigidbodyCheck::touchColliderWin);
        s.Optional("touchColliderLose", &NV116_RigidbodyCheck::touchColliderLose);
        s.Required("levelS", &NV116_RigidbodyCheck::levelS);
    }

    void OnTriggerEnter(Collider&) override {
        if (!CanPlay()) return;
        if (touchTriggerLose) {
            levelS->Lose();
        } else if (touchTriggerWin) {
            levelS->Win();
        }
        if (touchColliderWin) {
            levelS->Win();
        } else if (touchColliderLose) {
            levelS->Lose();
        }
    }
};
BW_COMPONENT(NV116_RigidbodyCheck);

/// Meeting something tagged "Right" wins, and something tagged "Wrong" loses.
class NV155_BigFish_TouchTriggerLose : public Component {
public:
    Ref<N12> levelS;

    static void Describe(Schema<NV155_BigFish_TouchTriggerLose>& s) {
        s.Required("levelS", &NV155_BigFish_TouchTriggerLose::levelS);
    }

    void OnTriggerEnter(Collider& other) override { Meet(other.Owner()); }
    void OnCollisionEnter(const Collision& collision) override { Meet(collision.Other()); }

private:
    void Meet(const Object& other) {
        if (!CanPlay()) return;
        if (other.HasTag("Wrong")) levelS->Lose();
        if (other.HasTag("Right")) levelS->Win();
    }
};
BW_COMPONENT(NV155_BigFish_TouchTriggerLose);

/// Stops drifting, and hangs on, when it meets a hook: anything tagged "NV50_Win".
class NV155_TouchColliderBeChild : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (!CanPlay()) return;
        Log("haiz. Ca can cau roi");
        if (!other.HasTag("NV50_Win")) return;
        Owner().SetParent(&other.Owner());
        if (const Ref<NV_MoveOnUpdateItem> drift = GetComponent<NV_MoveOnUpdateItem>()) {
            drift->Stop();
        } else {
            LogError("err");
        }
    }
};
BW_COMPONENT(NV155_TouchColliderBeChild);

/// A choice that lands on it can be chosen from then on. Anything else may land there too.
class NV9_Ground : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        if (const Ref<N12_Item_TouchCondition> choice = other.GetComponent<N12_Item_TouchCondition>())
            choice->CanChoseThis();
    }
};
BW_COMPONENT(NV9_Ground);

}  // namespace bw
