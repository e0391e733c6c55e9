#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "iqlevels/level/actors.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Strolls along from the start.
class StickmanAnimation24 : public Actor<Cue::Loop, Cue::Loop, Cue::Once> {
public:
    void Start() override { Play(); }

    void Play() override {
        Actor::Play();
        TheRig().timeScale = kStrollSpeed;
    }

private:
    static constexpr float kStrollSpeed = 0.7f;
};
BW_COMPONENT(StickmanAnimation24);

/// Take an obstacle out of a walker's way. The level moves him, and binds `Win` to his arrival.
class Level24 : public StoryLevel {
public:
    Level24()
        : StoryLevel(
              {.zoomIn = 1, .actsWin = false, .win = Settles::Play, .loseWait = 2, .loss = Settles::Play}) {}
    static void Describe(Schema<Level24>& s) { DescribeWithLead(s); }
};
BW_COMPONENT(Level24);

/// The obstacle. It cannot be put further along his way.
class item24 : public StoryDragItem<Level24> {
public:
    Ref<Object> desPos;  ///< Where `Win` takes it.

    static void Describe(Schema<item24>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("desPos", &item24::desPos);
        s.Method("Win", &item24::Win);
    }

    void Win() { GlideTo(*desPos, kGlideSeconds); }

    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("stick24") && levelScript->canPlay && other.Position().x <= Position().x)
            levelScript->Lose();
    }

private:
    static constexpr float kGlideSeconds = 0.5f;

    void OnDrop() override {
        if (CanPlay() && Position().x > HomePosition().x) GoHome();
    }
};
BW_COMPONENT(item24);

}  // namespace bw
