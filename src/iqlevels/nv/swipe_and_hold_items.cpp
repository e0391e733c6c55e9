// Items that stay where they are and read what a finger on them does.

#include "engine/animation/animator.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/input/shake.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {
namespace {

/// Wins when a finger that began on it is lifted after the right swipe.
class SwipeItem : public Component {
public:
    Ref<N12> levelS;

    static void Describe(Schema<SwipeItem>& s) { s.Required("levelS", &SwipeItem::levelS); }

    void Update() override {
        const auto state = finger_.Update(TouchRect(Owner(), RectForm::Centred), CanPlay());
        if (!CanPlay()) return;
        RippleUnderFingers();
        if (state == FingerHold::State::Ended && IsRight(finger_.Travel())) levelS->Win();
    }

private:
    virtual bool IsRight(Vec2 swipe) const = 0;

    FingerHold finger_;
};

}  // namespace

/// Slide it open, to either side.
class NV13_Door : public SwipeItem {
public:
    float thresholdX = 0;  ///< The shortest swipe.
    float thresholdY = 0;  ///< How far it may drift up or down.

    static void Describe(Schema<NV13_Door>& s) {
        s.Inherit<SwipeItem>();
        s.Required("thresholdX", &NV13_Door::thresholdX).Min(0);
        s.Required("thresholdY", &NV13_Door::thresholdY).Min(0);
    }

private:
    bool IsRight(Vec2 swipe) const override {
        return std::abs(swipe.x) >= thresholdX && std::abs(swipe.y) <= thresholdY;
    }
};
BW_COMPONENT(NV13_Door);

/// Swipe it up or down, within limits.
class NV28_Item : public SwipeItem {
public:
    static constexpr float kNoLimit = -1;

    float minX = 0, maxX = kNoLimit, minY = 0, maxY = kNoLimit;
    bool slideTop = false;  ///< The swipe must not go down; otherwise not up.

    static void Describe(Schema<NV28_Item>& s) {
        s.Inherit<SwipeItem>();
        s.Optional("minX", &NV28_Item::minX);
        s.Optional("maxX", &NV28_Item::maxX);
        s.Optional("minY", &NV28_Item::minY);
        s.Optional("maxY", &NV28_Item::maxY);
        s.Optional("slideTop", &NV28_Item::slideTop);
    }

private:
    static bool IsWithin(float travel, float min, float max) {
        return std::abs(travel) >= min && (max == kNoLimit || std::abs(travel) <= max);
    }
    bool IsRight(Vec2 swipe) const override {
        return IsWithin(swipe.x, minX, maxX) && IsWithin(swipe.y, minY, maxY) &&
               (slideTop ? swipe.y >= 0 : swipe.y <= 0);
    }
};
BW_COMPONENT(NV28_Item);

/// Push it upwards with one finger and it rolls away.
class NV110_RollingObject : public Component {
public:
    Ref<N12> levelS;
    Ref<Animator> Anim;  ///< Plays "win".
    float distanceThreshold = 1;

    static void Describe(Schema<NV110_RollingObject>& s) {
        s.Required("levelS", &NV110_RollingObject::levelS);
        s.Required("Anim", &NV110_RollingObject::Anim);
        s.Optional("distanceThreshold", &NV110_RollingObject::distanceThreshold).Min(0);
    }

    void Update() override {
        const bool counts = CanPlay() && Input::Touches().Count() == 1;
        const auto state = finger_.Update(TouchRect(Owner()), counts);
        if (!counts || state == FingerHold::State::None) return;
        if (state == FingerHold::State::Began) TapEffect::On(finger_.Point());
        if (finger_.Travel().y > distanceThreshold) StartSequence(RollAway());
    }

private:
    Sequence RollAway() {
        constexpr float kSeconds = 0.7f;
        GameManager::instance->EndGame();
        Anim->Play("win");
        co_await Seconds(kSeconds);
        levelS->Win();
    }

    FingerHold finger_;
};
BW_COMPONENT(NV110_RollingObject);

/// Keep a finger on it and shake the phone.
class NV25_item : public Component {
public:
    Ref<N12> levelS;

    static void Describe(Schema<NV25_item>& s) { s.Required("levelS", &NV25_item::levelS); }
    void Start() override { Shake::instance->Check(); }

    void Update() override {
        if (!CanPlay() || Input::Touches().empty()) return;
        const Vec2 finger = Input::Touches()[0].world;
        TapEffect::On(finger);
        Log("hh");
        if (!TouchRect(Owner(), RectForm::Centred).Contains(finger)) return;
        Log("zz");
        if (!Shake::instance->TakeShake()) return;
        Log("dd");
        levelS->Win();
    }
};
BW_COMPONENT(NV25_item);

}  // namespace bw
