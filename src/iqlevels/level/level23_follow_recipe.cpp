/*
 * Collects the numbers of the ingredients dropped into the pot and judges their order once three
 * are in. Each item23 reports itself through getItem and then disappears, so it cannot be dropped
 * twice. The recipe cards only show and hide the recipe and have no part in the verdict.
 */
#include "iqlevels/level/story_items.h"

namespace bw {

/// Drop three ingredients into the pot in the recipe's order.
class Level23 : public StoryLevel {
public:
    Level23()
        : StoryLevel({.startWait = Time::kRealDelta,
                      .actsWin = false,
                      .win = Settles::Play,
                      .loss = Settles::Play}) {}
    static void Describe(Schema<Level23>& s) { DescribeWithLead(s); }

    void getItem(int order) {
        arrived_.push_back(order);
        Check();
    }

    void Check() override {
        const std::vector recipe{1, 2, 3};
        // A wrong start is not judged early: 2, 1 brings no verdict, and 2, 1, 3 then gives
        // Judge(false).
        if (canPlay && arrived_.size() == recipe.size()) Judge(arrived_ == recipe);
    }

private:
    std::vector<int> arrived_;
};
BW_COMPONENT(Level23);

/// An ingredient, which vanishes into the pot at `desPos`.
class item23 : public StoryDragItem<Level23, StoryNeed::Optional> {
public:
    Ref<Object> desPos;
    int order = 0;
    Event<> onAdded;

    static void Describe(Schema<item23>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("desPos", &item23::desPos);
        s.Required("order", &item23::order);
        s.Optional("onAdded", &item23::onAdded);
    }

private:
    static constexpr float kReach = 0.7f;

    void OnDrop() override {
        // A miss or a closed gate sends the ingredient home before anything is counted.
        if (!IsNear(*desPos, kReach) || !CanPlay()) return GoHome();
        if (!HasScript()) return;
        // Listeners run before getItem, and so before the verdict that the third ingredient
        // brings.
        onAdded();
        levelScript->getItem(order);
        Owner().SetActive(false);
    }
};
BW_COMPONENT(item23);

/// The small card, which opens the large one.
class recipe23 : public TapItem {
public:
    Ref<Object> bigRecipte;

    static void Describe(Schema<recipe23>& s) {
        s.Inherit<TapItem>();
        s.Required("bigRecipte", &recipe23::bigRecipte);
    }

private:
    bool AcceptsPress() const override { return true; }
    void OnTap() override {
        // The press is accepted at any time, so the gate has to be asked here.
        if (CanPlay()) bigRecipte->SetActive(true);
    }
};
BW_COMPONENT(recipe23);

/// The large card, which a tap puts away.
class bigRecipe23 : public TapItem {
    void OnTap() override { Owner().SetActive(false); }
};
BW_COMPONENT(bigRecipe23);

}  // namespace bw
