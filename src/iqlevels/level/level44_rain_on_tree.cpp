#include "iqlevels/level/story_items.h"

namespace bw {

/// Drag the rain cloud over the tree.
class Level44 : public StoryLevel {
public:
    // Nothing opens the play gate here: the cloud is placed by any release behind the closed gate.
    Level44()
        : StoryLevel({.startWait = 0, .playsAtOnce = true, .opensGate = false, .winWait = 0, .loseWait = 0}) {
    }
    static void Describe(Schema<Level44>& s) { DescribeWithLead(s, "SDP"); }
};
BW_COMPONENT(Level44);

/// Settles when it is dropped close to its place, and otherwise stays where it is.
class Cloud44 : public StoryDragItem<Level44> {
public:
    Ref<Object> desPos;

    static void Describe(Schema<Cloud44>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("desPos", &Cloud44::desPos);
    }

private:
    static constexpr float kReach = 0.3f;

    bool AcceptsPress() const override { return levelScript->canPlay && !levelScript->didWin; }
    bool Follows() const override { return levelScript->canPlay && CanPlay(); }

    void OnDrop() override {
        if (!CanPlay() || IsNear(*desPos, kReach)) SetPosition(desPos->Position());
    }
};
BW_COMPONENT(Cloud44);

/// Sits on the rain's particle system, and wins when a drop hits something tagged "tree44".
class TreeScript44 : public Component {
public:
    Ref<Level44> levelScript;

    static void Describe(Schema<TreeScript44>& s) { s.Required("levelScript", &TreeScript44::levelScript); }

    void OnParticleHit(Object& other) override {
        if (other.HasTag("tree44") && levelScript->canPlay) levelScript->Win();
    }
};
BW_COMPONENT(TreeScript44);

}  // namespace bw
