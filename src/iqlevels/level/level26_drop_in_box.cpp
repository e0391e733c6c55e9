#include "iqkit/input/shake.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// Drop one thing in its rectangle, or shake the phone.
class Level26 : public ShakeLevel {
public:
    Level26()
        : ShakeLevel({.startWait = 0.5f,
                      .playsAtOnce = true,
                      .winWait = 1,
                      .win = Settles::Nothing,
                      .actsLose = false,
                      .loseWait = 0}) {}
    static void Describe(Schema<Level26>& s) { DescribeWithLead(s); }

private:
    // Once on, the detector stays on: nothing in this story switches it off.
    void OnShake() override { StartSequence(WaitWin()); }
};
BW_COMPONENT(Level26);

/// Will not go lower than the rectangle's lower edge.
class item26 : public StoryDragItem<Level26> {
public:
    Ref<Object> minXY, maxXY;

    static void Describe(Schema<item26>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("minXY", &item26::minXY);
        s.Required("maxXY", &item26::maxXY);
    }

private:
    void OnGrab() override { target_ = Position(); }
    bool Follows() const override { return levelScript->canPlay; }

    void Follow(Vec2 position) override {
        target_ = position;
        TapEffect::On(position);
        if (position.y > minXY->Position().y) SetPosition(position);
    }

    void OnDrop() override {
        if (IsBetween(target_, *minXY, *maxXY) && CanPlay()) levelScript->Win();
    }

    Vec2 target_{};  ///< Where the finger wants it.
};
BW_COMPONENT(item26);

}  // namespace bw
