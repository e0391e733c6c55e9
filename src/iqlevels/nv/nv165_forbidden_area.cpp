#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// Keep it out of an area: each time that it gets in is one loss.
class NV165_CheckLoseWhenTouchItem : public Component {
public:
    using Self = NV165_CheckLoseWhenTouchItem;

    Ref<N12> levelS;
    Ref<NV_ItemWithBoxCollider> ItemCollider;
    bool callEvent = false;
    Event<> myEvent;

    static void Describe(Schema<Self>& s) {
        s.Required("levelS", &Self::levelS);
        s.Required("ItemCollider", &Self::ItemCollider);
        s.Optional("callEvent", &Self::callEvent);
        s.Optional("myEvent", &Self::myEvent);
    }

    void Update() override {
        if (!CanPlay()) return;
        // A closing hint opens the gate again while it still lies there.
        const bool wasInside = std::exchange(isInside_, ItemCollider->IsIn(Position()));
        if (!isInside_ || wasInside) return;
        GameManager::instance->EndGame();
        levelS->Lose();
        if (callEvent) myEvent();
    }

private:
    bool isInside_ = false;
};
BW_COMPONENT(NV165_CheckLoseWhenTouchItem);

/// Lets an arrival win only if nothing went wrong on the way.
class NV165_CheckParameter : public Component {
public:
    Ref<N12> levelS;

    static void Describe(Schema<NV165_CheckParameter>& s) {
        s.Required("levelS", &NV165_CheckParameter::levelS);
        s.Method("Lose", &NV165_CheckParameter::Lose);
        s.Method("CheckToPlayAnimation", &NV165_CheckParameter::CheckToPlayAnimation);
    }

    void Lose() { canWin_ = false; }
    void CheckToPlayAnimation() {
        if (canWin_) levelS->Win();
    }

private:
    bool canWin_ = true;
};
BW_COMPONENT(NV165_CheckParameter);

}  // namespace bw
