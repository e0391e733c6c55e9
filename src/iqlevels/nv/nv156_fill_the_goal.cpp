#include "engine/physics/collider.h"
#include "engine/render/text_drawable.h"
#include "iqkit/drop/slot_items.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {

/// Bring enough balls into the goal. They come into play one by one, and count only once they carry
/// something.
class NV156_GoalControl : public Component {
public:
    Ref<N12> levelS;
    List<Ref<NV_DadMoveToChildWithBoxCollider>> listBall;
    Ref<BoxCollider> rightArea;  ///< Default: its own.
    int numberOfBallRequire = 3;
    Ref<TextDrawable> numberShowText;

    static void Describe(Schema<NV156_GoalControl>& s) {
        s.Required("levelS", &NV156_GoalControl::levelS);
        s.Required("listBall", &NV156_GoalControl::listBall);
        s.Optional("rightArea", &NV156_GoalControl::rightArea);
        s.Optional("numberOfBallRequire", &NV156_GoalControl::numberOfBallRequire).Min(1);
        s.Required("numberShowText", &NV156_GoalControl::numberShowText);
        s.Method("Check", &NV156_GoalControl::Check);
    }

    void Start() override { goal_ = TouchRect(rightArea ? rightArea->Owner() : Owner(), RectForm::Centred); }

    /// For the level to call whenever a ball has been put down.
    void Check() {
        if (!CanPlay()) return;
        Log("Check ne: level 184");
        int ballInside = 0;
        bool anyBare = false;
        Ref<Object> next;
        for (const auto& ball : listBall) {
            if (!ball->Owner().IsActive()) {
                if (!next) next = ball->Owner();
            } else if (ball->Owner().ChildCount() == 0) {
                anyBare = true;
            } else if (goal_.Contains(ball->Position())) {
                ball->LockThisItem();
                ++ballInside;
            }
        }
        if (next && !anyBare) next->SetActive(true);
        numberShowText->text = std::to_string(ballInside);
        if (ballInside == numberOfBallRequire) levelS->Win();
    }

private:
    Rect goal_;
};
BW_COMPONENT(NV156_GoalControl);

/// A ball that picks nothing up, and raises its event wherever it is let go.
class NV156_WhiteBall : public DragItem {
public:
    bool isCallEvent = false;
    Event<> myEvent;

    static void Describe(Schema<NV156_WhiteBall>& s) {
        s.Optional("isCallEvent", &NV156_WhiteBall::isCallEvent);
        s.Optional("myEvent", &NV156_WhiteBall::myEvent);
        s.Method("LockThisItem", &NV156_WhiteBall::LockThisItem);
    }

    void LockThisItem() {
        if (CanPlay()) canMove_ = false;
    }

private:
    bool AcceptsPress() const override { return CanPlay() && canMove_; }
    bool Follows() const override { return AcceptsPress(); }
    bool JudgesDrop() const override { return isCallEvent; }
    void OnDrop() override { myEvent(); }

    bool canMove_ = true;
};
BW_COMPONENT(NV156_WhiteBall);

}  // namespace bw
