#include <algorithm>

#include "engine/render/text_drawable.h"
#include "frame/localize/localization.h"
#include "iqkit/teaser.h"

namespace bw {

/// The one to protect. Its object carries the tag "N61_Mouse" and a solid collider.
class N61_Mouse : public Component {
public:
    bool isProtected = false;

    static void Describe(Schema<N61_Mouse>& s) { s.Method("Protect", &N61_Mouse::Protect); }
    void Protect() { isProtected = true; }
};
BW_COMPONENT(N61_Mouse);

/// Cover the mouse before the fire starts, and see it through to the count of ten.
class N61 : public LevelHost {
public:
    Ref<TextDrawable> timeText;
    Ref<Object> p1, p2;  ///< The flames, hidden at first.
    Ref<N61_Mouse> mouse;

    N61() : LevelHost({.startWait = 0}) {}

    static void Describe(Schema<N61>& s) {
        s.Inherit<LevelHost>();
        s.Required("timeText", &N61::timeText);
        s.Required("p1", &N61::p1);
        s.Required("p2", &N61::p2);
        s.Required("mouse", &N61::mouse);
        s.Method("Fire", &N61::Fire);
        s.Method("StopFire", &N61::StopFire);
    }

    void Fire() { SetBurning(true); }
    void StopFire() { SetBurning(false); }

    /// The flames burn on after a loss, and must not cost again when a hint reopens the play gate.
    void Lose() override {
        if (!mouse->isProtected && !std::exchange(isBurnt_, true)) LevelHost::Lose();
    }

private:
    static constexpr float kFirstWait = 0.3f;
    static constexpr float kCountdown = 3;
    static constexpr float kStartShown = 0.7f;
    static constexpr float kSurvivalTime = 10;

    void OnOpen() override { StartSequence(WaitToFireIE()); }
    void OnWin() override { StopFire(); }

    void SetBurning(bool burning) {
        p1->SetActive(burning);
        p2->SetActive(burning);
    }

    void ShowSeconds(float seconds) { ShowText(*timeText, std::to_string(static_cast<int>(seconds))); }

    Sequence WaitToFireIE() {
        co_await Seconds(kFirstWait);
        for (float left = kCountdown; left > 0;) {
            left = std::max(left - Time::Delta(), 0.f);
            ShowSeconds(left);
            co_await NextFrame();
        }
        ShowText(*timeText, "Start!");
        co_await Seconds(kStartShown);
        Fire();
        for (float survived = kStartShown; survived < kSurvivalTime;) {
            // Only time under open play counts, so that reading a hint pauses the count instead of ending it.
            if (CanPlay()) survived = std::min(survived + Time::Delta(), kSurvivalTime);
            ShowSeconds(survived);
            co_await NextFrame();
            if (isBurnt_) co_return;
        }
        while (!CanPlay()) co_await NextFrame();
        if (!isBurnt_) Win();
    }

    bool isBurnt_ = false;
};
BW_COMPONENT(N61);

/// Beside a flame's colliding particle system.
class N61_Particle : public Component {
public:
    Ref<N61> levelS;

    static void Describe(Schema<N61_Particle>& s) { s.Required("levelS", &N61_Particle::levelS); }

    void OnParticleHit(Object& other) override {
        if (CanPlay() && other.HasTag("N61_Mouse")) levelS->Lose();
    }
};
BW_COMPONENT(N61_Particle);

/// The cover, with writing on it that changes once it is in place.
class N61_Item : public DragItem {
public:
    Ref<Object> DesP;
    Ref<N61_Mouse> mouse;
    bool canMove = true;

    static void Describe(Schema<N61_Item>& s) {
        s.Required("DesP", &N61_Item::DesP);
        s.Optional("DefaultP", &N61_Item::home);
        s.Required("mouse", &N61_Item::mouse);
    }

private:
    static constexpr float kReach = 0.5f;
    static constexpr float kGlideSeconds = 0.4f;

    bool AcceptsPress() const override { return CanPlay() && canMove; }
    bool JudgesDrop() const override { return true; }

    void OnDrop() override {
        if (!IsNear(*DesP, kReach)) return GoHome();
        canMove = false;
        GlideTo(*DesP, kGlideSeconds);
        ShowText(*Owner().GetComponentInChildren<TextDrawable>(), "Protected");
        mouse->Protect();
    }
};
BW_COMPONENT(N61_Item);

}  // namespace bw
