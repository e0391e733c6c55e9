#include "iqlevels/level/story_items.h"

namespace bw {

/// Drag the covers aside and tap the right thing beneath.
class Level55 : public StoryLevel {
public:
    Level55() : StoryLevel({.startWait = 0.2f, .actsLose = false, .loseWait = 0.5f}) {}
    static void Describe(Schema<Level55>& s) { DescribeWithLead(s); }

private:
    void SetUp() override {}
};
BW_COMPONENT(Level55);

/// A find. The wrong ones cost nothing.
class item55 : public ChoiceItem<Level55> {
public:
    static void Describe(Schema<item55>& s) { DescribeChoice(s, "isRight"); }

private:
    void OnTap() override {
        if (right) levelScript->Win();
    }
};
BW_COMPONENT(item55);

/// A cover, which stays where it is dropped.
class box55 : public StoryDragItem<Level55> {};
BW_COMPONENT(box55);

}  // namespace bw
