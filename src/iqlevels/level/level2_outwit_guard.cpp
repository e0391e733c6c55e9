#include "iqlevels/level/story_items.h"

namespace bw {

/// Closes in on his destination, and wins the day when he gets there.
class Securityman2 : public Component {
public:
    Ref<Object> destination;
    Ref<StoryLevel> levelScript;
    Ref<RigWrapper> anim;

    static void Describe(Schema<Securityman2>& s) {
        s.Required("destination", &Securityman2::destination);
        s.Required("levelScript", &Securityman2::levelScript);
        s.Required("anim", &Securityman2::anim);
    }

    void Update() override {
        if (!canDetect_) return;
        const float distance = Distance(Position(), destination->Position());
        if (distance > kReach && CanPlay()) SetPosition(Lerp(Position(), destination->Position(), kShare));
        if (distance < kReach) Lose();
    }

    void Play() { canDetect_ = true; }

    void Win() {
        canDetect_ = false;
        anim->Win();
    }

    void Lose() {
        canDetect_ = false;
        levelScript->Lose();
        anim->Lose();
    }

private:
    static constexpr float kReach = 0.3f;
    static constexpr float kShare = 0.005f;  ///< Of the way that is left, on each frame.

    bool canDetect_ = false;
};
BW_COMPONENT(Securityman2);

/// Push one thing out of sight before the guard arrives.
class Level2 : public StoryLevel {
public:
    Ref<Securityman2> police;
    float timeZoom1 = 1.5f;

    Level2()
        : StoryLevel({.actsWin = false,
                      .winZoom = 0.7f,
                      .loseZoom = 0.7f,
                      .loseWait = 1.8f,
                      .loss = Settles::Story}) {}

    static void Describe(Schema<Level2>& s) {
        DescribeWithLead(s, "stickmanPos");
        s.Required("police", &Level2::police);
        s.Optional("timeZoom1", &Level2::timeZoom1).Min(0);
    }

private:
    void SetUp() override {
        GameManager::instance->DisablePause();
        staging.OpenDuringZoom(timeZoom1);
        StoryLevel::SetUp();
    }

    void OnOpen() override {
        police->Play();
        GameManager::instance->EnablePause();
    }
    void OnWin() override { police->Win(); }
};
BW_COMPONENT(Level2);

/// What the guard must not see.
class itemLevel2 : public StoryDragItem<Level2> {
    void OnDrop() override {
        if (!levelScript->canPlay || !CanPlay() || !(IsAtSideEdge() || IsPastSideEdge())) return;
        levelScript->Win();
        Owner().SetActive(false);
    }
};
BW_COMPONENT(itemLevel2);

/// Marks the place that the guard is so strict about.
class Reservation2 : public Component {};
BW_COMPONENT(Reservation2);

}  // namespace bw
