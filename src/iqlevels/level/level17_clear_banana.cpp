#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "iqkit/motion/camera_script.h"
#include "iqlevels/level/actors.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Goes on as before when he has rejoiced.
class StickmanAnimation17 : public LoggedActor<Cue::Loop, Cue::Once, Cue::Once> {
public:
    void Win() override { OnceThenLoop(LV_Win, kJoySeconds, LV_Play); }

private:
    static constexpr float kJoySeconds = 1.07f;
};
BW_COMPONENT(StickmanAnimation17);

/// Clear the banana away before the walker steps on it.
class Level17 : public StoryLevel {
public:
    Ref<Object> stickLeg;  ///< The trigger at his feet, tagged "stickLeg17".
    Ref<Object> MoveP;     ///< He heads for this, ever more slowly,
    Ref<Object> desP;      ///< and is safe when he has passed this.

    Level17() : StoryLevel({.winWait = 1.2f, .loseWait = 2.2f}) {}

    static void Describe(Schema<Level17>& s) {
        DescribeWithLead(s, "stickDefaultPos", "aanimation");
        s.Required("stickLeg", &Level17::stickLeg);
        s.Required("MoveP", &Level17::MoveP);
        s.Required("desP", &Level17::desP);
    }

    void Update() override {
        if (!canPlay || !CanPlay()) return;
        lead->SetPosition(Lerp(lead->Position(), MoveP->Position(), kShare));
        stickLeg->SetPosition(lead->Position());
        Check();
    }

    void Check() override {
        if (lead->Position().x >= desP->Position().x && CanPlay()) Win();
    }

    void ResetLevel() override {
        SetUp();
        canPlay = true;
    }

private:
    static constexpr float kShare = 0.001f;  ///< Of the way that is left, on each frame.
};
BW_COMPONENT(Level17);

/// Harmless anywhere off his way; dropped in the bin, tagged "trashBin17", it wins at once.
class Banana17 : public StoryDragItem<Level17> {
public:
    Ref<Rigidbody> body;

    static void Describe(Schema<Banana17>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("body", &Banana17::body);
    }

    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }

    void OnTriggerStay(Collider& other) override {
        if (!canTouch_) return;
        if (other.HasTag("stickLeg17")) {
            if (CanPlay()) SlipAway();
        } else if (other.HasTag("trashBin17")) {
            Log("Vao thung rac ne");
            if (isBeingHeld()) return;
            levelScript->Win();
            Owner().SetActive(false);
        }
    }

    /// Behind a closed gate a release is not heard at all: the peel stays held, and cannot go in the bin yet.
    void OnPointerRelease(const Pointer& pointer) override {
        if (CanPlay()) StoryDragItem::OnPointerRelease(pointer);
    }

    /// A finger that takes it up again holds it from then on, also while the one whose release went unheard
    /// is still counted as holding it.
    void OnPointerPress(const Pointer& pointer) override {
        if (isBeingHeld() && AcceptsPress()) LetGo();
        StoryDragItem::OnPointerPress(pointer);
    }

private:
    bool AcceptsPress() const override { return levelScript->canPlay && canTouch_; }

    void OnDrop() override {
        if (CanPlay() && (IsPastSideEdge() || Position().y < -CameraScript::camSizeY())) GoHome();
    }

    void SlipAway() {
        LetGo();
        canTouch_ = false;
        levelScript->Lose();
        body->SetVelocity(Vec2{Random().Range(5, 10), Random().Range(6, 15)});
    }

    bool canTouch_ = true;
};
BW_COMPONENT(Banana17);

}  // namespace bw
