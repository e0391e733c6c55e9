#include <algorithm>
#include <array>
#include "iqlevels/level/story_items.h"

namespace bw {

/// Tap the goods 1, 2 and 3 into the cart in that order, and nothing else; then buy.
class Level64 : public StoryLevel {
public:
    static constexpr float kMoveSeconds = 1;

    List<Ref<Object>> listCartPos;

    Level64() : StoryLevel({.winWait = 1.6f, .loss = Settles::Play}) {}

    static void Describe(Schema<Level64>& s) {
        s.Inherit<StoryLevel>();
        s.Required("listCartPos", &Level64::listCartPos).Count(kPlaces);
    }

    /// Moves the item to the first free place, if there is one.
    void Get(int order, Ref<Object> item) {
        const auto free = std::ranges::find(st_, kFree);
        if (free == st_.end()) return;
        *free = order;
        const Ref<Object> place = listCartPos[static_cast<int>(free - st_.begin())];
        StartSequence(Move::MoveObjectOverSecond(item, place->Position(), kMoveSeconds, true, place));
    }

    void Remove(int order) {
        if (const auto place = std::ranges::find(st_, order); place != st_.end()) *place = kFree;
    }

    void Check() override {
        if (canPlay) Judge(st_ == std::array{1, 2, 3, kFree});
    }

private:
    static constexpr int kPlaces = 4;
    static constexpr int kFree = 0;

    std::array<int, kPlaces> st_{};
};
BW_COMPONENT(Level64);

/// A tap puts it in the cart, and another back on the shelf.
class item64 : public StoryTapItem<Level64, Taps::WhileStoryPlays> {
public:
    int order = 0;
    Ref<Object> defaultPos;

    static void Describe(Schema<item64>& s) {
        s.Inherit<StoryTapItem>();
        s.Required("order", &item64::order).Min(1);
        s.Required("defaultPos", &item64::defaultPos);
    }

private:
    bool AcceptsPress() const override { return canClick_ && StoryTapItem::AcceptsPress(); }

    // Taken again on its way back, it heads for the cart while that glide runs out, and ends in the cart.
    void OnTap() override {
        isSelected_ = !isSelected_;
        StartSequence(isSelected_ ? GoIn() : GoBack());
    }

    Sequence GoIn() {
        canClick_ = false;
        levelScript->Get(order, Owner());
        co_await Seconds(Level64::kMoveSeconds);
        canClick_ = true;
    }

    Sequence GoBack() {
        levelScript->Remove(order);
        return Move::MoveObjectOverSecond(Owner(), defaultPos->Position(), Level64::kMoveSeconds, true,
                                          levelScript->Owner());
    }

    bool canClick_ = true;
    bool isSelected_ = false;
};
BW_COMPONENT(item64);

class ButtonBuy64 : public SubmitItem<Level64, Taps::Always> {
public:
    static void Describe(Schema<ButtonBuy64>& s) {
        s.Inherit<TapItem>();
        s.Required("levelScipt", &ButtonBuy64::levelScript);
    }
};
BW_COMPONENT(ButtonBuy64);

}  // namespace bw
