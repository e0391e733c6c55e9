#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/countdown_text.h"

namespace bw {

class NV50;

/// What is dropped: it can be caught while it passes the zone tagged "NV50_Win", and is lost in "NV50_Lose".
class NV50_Item : public Component {
public:
    Ref<NV50> levelS;
    bool rightPos = false;  ///< It is in the catch zone.
    bool isFalling = false;

    static void Describe(Schema<NV50_Item>& s);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override {
        if (other.HasTag("NV50_Win")) rightPos = false;
    }

    void Fall() {
        GetComponent<Rigidbody>()->SetGravityScale(1);
        isFalling = true;
    }

    void Catch() {
        if (!rightPos) return;
        const Ref<Rigidbody> body = GetComponent<Rigidbody>();
        body->Stop();
        body->SetGravityScale(0);
    }
};

/// One hand lets something go after a countdown, and the player closes the other at the right moment.
class NV50 : public LevelHost {
public:
    Ref<SpriteRenderer> HandTop, HandBot;
    Sprite handOut;   ///< The upper hand, open.
    Sprite handHold;  ///< The lower hand, closed.
    Ref<NV50_Item> item;

    NV50() : LevelHost({.winWait = 0.4f}) {}

    static void Describe(Schema<NV50>& s) {
        s.Inherit<LevelHost>();
        s.Required("HandTop", &NV50::HandTop);
        s.Required("HandBot", &NV50::HandBot);
        s.Required("handOut", &NV50::handOut);
        s.Required("handHold", &NV50::handHold);
        s.Required("item", &NV50::item);
        s.Method("DoSomething", &NV50::DoSomething);
        s.Method("Catch", &NV50::Catch);
    }

    /// Lets go.
    void DoSomething() {
        if (!CanPlay()) return;
        item->Fall();
        HandTop->sprite = handOut;
        HandTop->sortingOrder = kBehindItem;
    }

    void Catch() {
        if (!CanPlay()) return;
        item->Catch();
        HandBot->sprite = handHold;
        HandBot->sortingOrder = kBeforeItem;
        if (item->rightPos) Win();
    }

private:
    static constexpr int kBehindItem = 0;
    static constexpr int kBeforeItem = 2;
};

BW_COMPONENT(NV50);
BW_COMPONENT(NV50_Item);

void NV50_Item::Describe(Schema<NV50_Item>& s) {
    s.Required("levelS", &NV50_Item::levelS);
}

void NV50_Item::OnTriggerEnter(Collider& other) {
    if (!CanPlay()) return;
    if (other.HasTag("NV50_Win")) rightPos = true;
    if (other.HasTag("NV50_Lose")) {
        rightPos = false;
        levelS->Lose();
    }
}

/// Where the player taps to catch, once the item is falling.
class NV50_TapItem : public HostedTapItem<NV50> {
public:
    NV50_TapItem() : HostedTapItem(Ripple::None) {}

private:
    bool AcceptsPress() const override { return CanPlay() && levelS->item->isFalling; }
    void OnTap() override { levelS->Catch(); }
};
BW_COMPONENT(NV50_TapItem);

/// Counts down to the drop.
class NV_CountTime : public CountdownText {
public:
    Ref<NV50> levelS;

    static void Describe(Schema<NV_CountTime>& s) {
        s.Inherit<CountdownText>();
        s.Required("levelS", &NV_CountTime::levelS);
    }

private:
    std::string TextFor(int seconds) const override { return std::to_string(seconds); }
    void OnRunOut() override { levelS->DoSomething(); }
};
BW_COMPONENT(NV_CountTime);

}  // namespace bw
