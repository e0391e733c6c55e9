// Items that stay where they are and read what a finger on them does.

#include "engine/animation/animator.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/shake.h"
#include "iqkit/teaser.h"

namespace bw {
namespace {

/// Judges a swipe of the first finger on the screen that began on it, when that finger is lifted. The place
/// of the first such touch is kept: a later touch may end the same swipe.
class SwipeItem : public Component {
public:
    Ref<N12> levelS;  ///< Without it, a swipe that would count is only logged.
    bool isLock = false;

    static void Describe(Schema<SwipeItem>& s) { s.Optional("levelS", &SwipeItem::levelS); }
    void Start() override { area_ = TouchRect(Owner(), RectForm::Centred); }

    void Update() override {
        if (!CanPlay() || isLock || Input::Touches().empty()) return;
        const Touch& touch = Input::Touches()[0];
        TapEffect::On(touch.world);
        if (touch.phase == TouchPhase::Began && area_.Contains(touch.world)) {
            isTouching_ = true;
            firstP_ = touch.world;
        }
        if (isTouching_ && touch.IsEnding()) OnSwipe(touch.world - firstP_);
    }

protected:
    virtual void OnSwipe(Vec2 swipe) = 0;

    void Open() {
        if (!levelS) return Log("ERRR");
        isLock = true;
        levelS->Win();
    }

private:
    Rect area_;
    bool isTouching_ = false;
    Vec2 firstP_;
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
    void OnSwipe(Vec2 swipe) override {
        if (std::abs(swipe.x) >= thresholdX && std::abs(swipe.y) <= thresholdY) Open();
    }
};
BW_COMPONENT(NV13_Door);

/// Swipe it up or down, within limits. A swipe that does not count is logged.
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
    void OnSwipe(Vec2 swipe) override {
        const bool ok = IsWithin(swipe.x, minX, maxX) && IsWithin(swipe.y, minY, maxY) &&
                        (slideTop ? swipe.y >= 0 : swipe.y <= 0);
        if (ok && levelS) return Open();
        Log("ERRR");
    }
};
BW_COMPONENT(NV28_Item);

/// Push it upwards with one finger and it rolls away. Once a lone finger has landed on it, any later lone
/// finger high enough above that spot does it too.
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
        if (!CanPlay()) return;
        const Rect area = TouchRect(Owner());
        if (Input::Touches().Count() != 1) return;
        const Touch& touch = Input::Touches()[0];
        if (touch.phase == TouchPhase::Began && area.Contains(touch.world)) {
            firstTouch_ = touch.world;
            isBeingHeld_ = true;
            TapEffect::On(touch.world);
        }
        if (isBeingHeld_ && touch.world.y - firstTouch_.y > distanceThreshold) StartSequence(RollAway());
    }

private:
    Sequence RollAway() {
        constexpr float kSeconds = 0.7f;
        GameManager::instance->EndGame();
        Anim->Play("win");
        co_await Seconds(kSeconds);
        levelS->Win();
    }

    bool isBeingHeld_ = false;
    Vec2 firstTouch_;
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
        if (!Shake::instance->isShaking) return;
        Log("dd");
        Shake::instance->StopCheck();
        levelS->Win();
    }
};
BW_COMPONENT(NV25_item);

}  // namespace bw
