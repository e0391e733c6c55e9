#include <numeric>

#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"
#include "iqlevels/n/twist.h"

namespace bw {

/// Picked cards fly into a row of places, and are judged when the last place is taken.
class CardRow : public LevelHost {
public:
    List<int> st;  ///< The picked values, in order.
    List<Ref<Object>> listCartPos;

    static void Describe(Schema<CardRow>& s) {
        s.Inherit<LevelHost>();
        s.Required("listCartPos", &CardRow::listCartPos);
        s.Method("Check", &CardRow::Check);
    }

    /// False when there is no place left for the card.
    bool Get(int i, Object& tp) {
        constexpr float kFlightSeconds = 1;
        if (IsFull()) return false;
        const Ref<Object> place = listCartPos[st.Count()];
        st.push_back(i);
        StartSequence(Move::MoveObjectOverSecond(tp, place->Position(), kFlightSeconds, true, place));
        Check();
        return true;
    }

    void Check() {
        if (CanPlay() && IsFull()) Judge(IsRight());
    }

protected:
    explicit CardRow(float winWait) : LevelHost({.startWait = 0.3f, .winWait = winWait}) {}
    virtual bool IsRight() const = 0;

private:
    bool IsFull() const { return st.Count() >= listCartPos.Count(); }
};

/// The player picks cards that add up to a target; the 6 is a 9 when it has been turned.
class N63 : public CardRow {
public:
    int ans = 0;

    N63() : CardRow(0.5f) {}

    static void Describe(Schema<N63>& s) {
        s.Inherit<CardRow>();
        s.Required("ans", &N63::ans);
        s.Method("SetAns", &N63::SetAns);
    }

    void SetAns(int val) { ans = val; }

private:
    bool IsRight() const override { return std::accumulate(st.begin(), st.end(), 0) == ans; }
};
BW_COMPONENT(N63);

namespace {

/// Whether the only finger on the screen lifts inside the area on this frame. The cards do not ask the play
/// gate: one let go of before it opens is recorded all the same. A press on the interface picks nothing.
bool IsTapped(const Rect& area) {
    if (Input::Touches().Count() != 1) return false;
    const Touch& touch = Input::Touches()[0];
    return touch.IsEnding() && area.Contains(touch.world) && !Input::IsOverInterface(touch.id);
}

}  // namespace

/// The 6, which two fingers turn into a 9.
class N63_Item_Rotate : public Component {
public:
    Ref<N63> levelS;
    bool rotating = false;  ///< Until the last finger has left, so that the end of a twist picks nothing.

    static void Describe(Schema<N63_Item_Rotate>& s) { s.Required("levelS", &N63_Item_Rotate::levelS); }

    void Start() override { area_ = TouchRect(Owner(), RectForm::Unscaled); }

    void Update() override {
        constexpr float kUpright = 0.2f;  // Within 23 degrees.
        const List<Touch> touches = LevelTouches();
        if (touches.empty()) rotating = false;
        if (touches.Count() <= 2) RippleUnderFingers();
        if (touches.Count() == 2) {
            Turn(touches);
        } else if (!rotating && !isSelected_ && IsTapped(area_)) {
            isSelected_ = levelS->Get(std::abs(Owner().QuaternionZ()) <= kUpright ? 6 : 9, Owner());
        }
    }

private:
    /// A twist whose first touch is on the card goes on from where the last one left off, as long as a finger
    /// has stayed down.
    void Turn(const List<Touch>& touches) {
        if (!area_.Contains(touches[0].world)) return;
        const Vec2 line = TouchLine(touches);
        if (!rotating) {
            rotating = twist_.Begin(line);
        } else if (twist_.Step(line, Owner())) {
            Log("{}", Owner().QuaternionZ());
        }
    }

    Rect area_;
    Twist twist_;
    bool isSelected_ = false;
};
BW_COMPONENT(N63_Item_Rotate);

/// A card that is picked when a finger lifts on it.
class N63_Item : public Component {
public:
    int val = 0;  ///< A 6 is left to its N63_Item_Rotate.
    Ref<N63> levelS;
    Ref<N63_Item_Rotate> itemRotate;

    static void Describe(Schema<N63_Item>& s) {
        s.Required("val", &N63_Item::val);
        s.Required("levelS", &N63_Item::levelS);
        s.Required("itemRotate", &N63_Item::itemRotate);
    }

    void Start() override { area_ = TouchRect(Owner(), RectForm::Unscaled); }

    void Update() override {
        if (const List<Touch> touches = LevelTouches(); touches.Count() == 1) TapEffect::On(touches[0].world);
        if (!isSelected_ && !itemRotate->rotating && val != 6 && IsTapped(area_))
            isSelected_ = levelS->Get(val, Owner());
    }

private:
    Rect area_;
    bool isSelected_ = false;
};
BW_COMPONENT(N63_Item);

/// The player picks cards for (a + b) x c = d.
class N63V2 : public CardRow {
public:
    N63V2() : CardRow(1.3f) {}

    static void Describe(Schema<N63V2>& s) {
        s.Inherit<CardRow>();
        s.Optional("winTick", &N63V2::rightChoice);
    }

    void OnLoad() override {
        if (listCartPos.Count() != 4) throw Fault("N63V2 needs four places");
    }

private:
    bool IsRight() const override { return (st[0] + st[1]) * st[2] == st[3]; }
};
BW_COMPONENT(N63V2);

/// A card that a press picks.
class N63_ItemV2 : public HostedTapItem<N63V2> {
public:
    int val = 0;

    static void Describe(Schema<N63_ItemV2>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("val", &N63_ItemV2::val);
    }

private:
    void OnTap() override {
        if (!isSelected_) isSelected_ = levelS->Get(val, Owner());
    }

    bool isSelected_ = false;
};
BW_COMPONENT(N63_ItemV2);

}  // namespace bw
