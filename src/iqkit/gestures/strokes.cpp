// Items that answer to one finger rubbing or swiping.

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/host/shared_hosts.h"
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
        if (!boxCol) boxCol = GetComponent<BoxCollider>();
        Measure();
        if (haveRange) range_ = TouchRect(*rangeCollider);
    }
    bool IsIn(Vec2 point) const { return area_.Contains(point); }
    bool IsInRange(Vec2 point) const { return range_.Contains(point); }

    /// Reads the first finger only; while the level is not in play it neither starts nor ends a stroke.
    void Update() override {
        if (!CanPlay() || Input::Touches().empty()) return;
        const Touch& touch = Input::Touches()[0];
        if (touch.phase == TouchPhase::Began) {
            Measure();
            if (IsIn(touch.world)) {
                isTouching_ = true;
                lastP_ = touch.world;
                grip_ = touch.world - Position();
                Log("Hmmmz");
            }
        }
        if (!isTouching_) return;
        if (isMoveWithTouch) SetPosition(touch.world - grip_);
        if (touch.IsEnding()) isTouching_ = false;  // The lifting still ends a stroke.
        if (!haveRange || IsInRange(Position())) Stroke(touch.world);
    }

private:
    /// The area is taken afresh only when a finger lands: it is only asked then.
    void Measure() {
        if (boxCol) {
            area_ = TouchRect(*boxCol);
        } else {
            LogError("Loi o day nay.");
        }
    }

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

    Rect area_;
    Rect range_;
    Vec2 lastP_;  ///< Where the touch began, or its last counted stroke ended.
    Vec2 grip_;
    float gainNumber_ = 0;
    bool isTouching_ = false;
    bool isFirstScratch_ = true;
};
BW_COMPONENT(ScratchItem);

/// A sideways swipe that begins on it wins. A swipe that falls short is not forgotten: a later one of the
/// first finger that ends with the right run from where it last began also wins.
class NV_SlideToWin : public Component {
public:
    Ref<N12> levelS;
    float thresholdX = 0;  ///< The least run, either way.
    float thresholdY = 0;  ///< The most drift up or down.

    static void Describe(Schema<NV_SlideToWin>& s) {
        s.Optional("levelS", &NV_SlideToWin::levelS);
        s.Required("thresholdX", &NV_SlideToWin::thresholdX).Min(0);
        s.Required("thresholdY", &NV_SlideToWin::thresholdY).Min(0);
    }
    void Start() override {
        if (GetComponent<BoxCollider>()) {
            area_ = TouchRect(Owner(), RectForm::Centred);
        } else {
            LogError("Loi o day nay.");
        }
    }
    bool IsIn(Vec2 point) const { return area_.Contains(point); }

    void Update() override {
        if (!CanPlay() || isLock_ || Input::Touches().empty()) return;
        const Touch& touch = Input::Touches()[0];
        TapEffect::On(touch.world);
        if (touch.phase == TouchPhase::Began && IsIn(touch.world)) {
            isTouching_ = true;
            firstP_ = touch.world;
        }
        if (!isTouching_ || !touch.IsEnding()) return;
        const Vec2 travel = touch.world - firstP_;
        if (std::abs(travel.y) > thresholdY || std::abs(travel.x) < thresholdX) return;
        if (!levelS) return Log("ERRR");
        isLock_ = true;
        levelS->Win();
    }

private:
    Rect area_;
    Vec2 firstP_;
    bool isTouching_ = false;
    bool isLock_ = false;
};
BW_COMPONENT(NV_SlideToWin);

}  // namespace bw
