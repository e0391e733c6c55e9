// Items that answer to one finger rubbing or swiping.

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

namespace bw {

/// Rubbed with a finger, or rubbed on something: strokes wear it away, or add up to an event. A stroke
/// counts when it ends above or to the right of the last, so circles and fresh swipes work but rubbing along
/// one line soon stops: keep the thresholds small.
class ScratchItem : public Component {
public:
    Ref<BoxCollider> boxCol;  ///< Default: its own.
    bool isMoveWithTouch = false;
    bool isEraseThis = false;  ///< Strokes fade it, and the last of it wins.
    Ref<N12> levelS;
    bool haveRange = false;  ///< Strokes count only while it lies in `rangeCollider`.
    Ref<BoxCollider> rangeCollider;
    bool isCallEvent = false;
    Event<> myEvent;                     ///< On every stroke once the gains have passed `gainRequire`.
    float distanceThreshold = 1;         ///< The least length of a stroke.
    float distanceSideThreshold = 0.7f;  ///< Its least rise or run.
    float eraseAmount = 0.05f;
    float gainAmount = 0.01f;
    float gainRequire = 1;

    static void Describe(Schema<ScratchItem>& s) {
        s.Optional("boxCol", &ScratchItem::boxCol);
        s.Optional("isMoveWithTouch", &ScratchItem::isMoveWithTouch);
        s.Optional("isEraseThis", &ScratchItem::isEraseThis);
        s.Optional("levelS", &ScratchItem::levelS);
        s.Optional("haveRange", &ScratchItem::haveRange);
        s.Optional("rangeCollider", &ScratchItem::rangeCollider);
        s.Optional("isCallEvent", &ScratchItem::isCallEvent);
        s.Optional("myEvent", &ScratchItem::myEvent);
        s.Optional("distanceThreshold", &ScratchItem::distanceThreshold).Min(0);
        s.Optional("distanceSideThreshold", &ScratchItem::distanceSideThreshold).Min(0);
        s.Optional("eraseAmount", &ScratchItem::eraseAmount).Min(0);
        s.Optional("gainAmount", &ScratchItem::gainAmount).Min(0);
        s.Optional("gainRequire", &ScratchItem::gainRequire).Min(0);
    }
    void OnLoad() override {
        if (haveRange && !rangeCollider) throw Fault("haveRange needs rangeCollider");
        if (isEraseThis && !(levelS && GetComponent<SpriteRenderer>()))
            throw Fault("isEraseThis needs levelS and a SpriteRenderer");
    }
    void Start() override {
        if (haveRange) range_ = TouchRect(*rangeCollider);
    }
    bool IsIn(Vec2 point) const { return Area().Contains(point); }
    bool IsInRange(Vec2 point) const { return range_.Contains(point); }

    void Update() override {
        const FingerHold::State state = finger_.Update(Area(), CanPlay());
        if (state == FingerHold::State::None || !CanPlay()) return;
        if (state == FingerHold::State::Began) {
            lastP_ = finger_.Point();
            grip_ = lastP_ - Position();
        }
        if (isMoveWithTouch) SetPosition(finger_.Point() - grip_);
        if (!haveRange || IsInRange(Position())) Stroke(finger_.Point());
    }

private:
    Rect Area() const { return boxCol ? TouchRect(*boxCol) : TouchRect(Owner()); }

    void Stroke(Vec2 to) {
        const Vec2 stroke = to - lastP_;
        if (Length(stroke) <= distanceThreshold) return;
        const bool isFirst = std::exchange(isFirstScratch_, false);
        if (!isFirst && stroke.y <= distanceSideThreshold && stroke.x <= distanceSideThreshold) return;
        lastP_ = to;
        if (!isFirst) Gain();
        if (isEraseThis) Erase();
    }

    void Gain() {
        gainNumber_ += gainAmount;
        if (gainNumber_ <= gainRequire) return;
        gainNumber_ = gainRequire;
        if (isCallEvent) myEvent();
    }

    void Erase() {
        Color& color = GetComponent<SpriteRenderer>()->color;
        if (color.a <= 0) return;
        color = kWhite.WithAlpha(std::max(color.a - eraseAmount, 0.f));
        if (color.a == 0 && CanPlay()) levelS->Win();
    }

    FingerHold finger_;
    Rect range_;
    Vec2 lastP_;  ///< Where the touch began, or its last counted stroke ended.
    Vec2 grip_;
    float gainNumber_ = 0;
    bool isFirstScratch_ = true;
};
BW_COMPONENT(ScratchItem);

/// A sideways swipe that begins on it wins.
class NV_SlideToWin : public Component {
public:
    Ref<N12> levelS;
    float thresholdX = 0;  ///< The least run, either way.
    float thresholdY = 0;  ///< The most drift up or down.

    static void Describe(Schema<NV_SlideToWin>& s) {
        s.Required("levelS", &NV_SlideToWin::levelS);
        s.Required("thresholdX", &NV_SlideToWin::thresholdX).Min(0);
        s.Required("thresholdY", &NV_SlideToWin::thresholdY).Min(0);
    }
    void Start() override { area_ = TouchRect(Owner(), RectForm::Centred); }
    bool IsIn(Vec2 point) const { return area_.Contains(point); }

    void Update() override {
        const FingerHold::State state = finger_.Update(area_, CanPlay());
        if (!CanPlay()) return;
        if (Input::PointerHeld()) TapEffect::On(Input::PointerWorld());
        const Vec2 travel = finger_.Travel();
        const bool isSwipe = std::abs(travel.x) >= thresholdX && std::abs(travel.y) <= thresholdY;
        if (state != FingerHold::State::Ended || !isSwipe) return;
        SetEnabled(false);
        levelS->Win();
    }

private:
    FingerHold finger_;
    Rect area_;
};
BW_COMPONENT(NV_SlideToWin);

}  // namespace bw
