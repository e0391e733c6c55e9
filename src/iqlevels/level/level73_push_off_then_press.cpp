#include "engine/animation/animator.h"
#include "iqlevels/level/story_items.h"

namespace bw {

/// The thing that spoils it, until it is pushed to the side of the view.
class item73 : public StoryDragItem<StoryLevel> {
public:
    void Lose() {
        const Ref<Animator> animator = GetComponent<Animator>();
        if (!animator) return;
        animator->SetEnabled(true);
        animator->Play("lose");
    }

private:
    void Follow(Vec2 position) override {
        Log("Came here!!");
        SetPosition(position);
    }
    void OnDrop() override { IsAtSideEdge() ? Owner().SetActive(false) : GoHome(); }
};
BW_COMPONENT(item73);

/// Get rid of one thing before pressing the button.
class Level73 : public StoryLevel {
public:
    Ref<item73> item;

    Level73() : StoryLevel({.startWait = 0.5f, .winWait = 1, .loseWait = 1, .loss = Settles::Story}) {}

    static void Describe(Schema<Level73>& s) {
        DescribeWithLead(s, "stickmanPos");
        s.Required("item", &Level73::item);
        s.Optional("money", &Level73::animationWin);
    }

    void Check() override { Judge(!item->Owner().IsActive()); }

private:
    void OnLose() override { item->Lose(); }
};
BW_COMPONENT(Level73);

class Button73 : public SubmitItem<Level73, Taps::WhileGateOpen> {};
BW_COMPONENT(Button73);

}  // namespace bw
