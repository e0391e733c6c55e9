#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/forget_picks.h"

namespace bw {

/// The player picks two things of one value, or one thing twice. Unequal picks cost nothing.
class N60 : public LevelHost {
public:
    Ref<Object> g1, g2;  ///< The hidden markers of the two picks.

    N60() : LevelHost({.startWait = 0}) {}

    static void Describe(Schema<N60>& s) {
        s.Inherit<LevelHost>();
        s.Required("g1", &N60::g1);
        s.Required("g2", &N60::g2);
    }

    void Get(int val, Vec2 pos) {
        if (listT_.Count() == 2) return;
        listT_.push_back(val);
        PlaceOrderMark({g1, g2}, listT_.Count() - 1, pos);
        if (listT_.Count() < 2) return;
        if (listT_[0] == val) Judge(kWinningValues.Contains(val));
        if (!HasWon()) StartSequence(ForgetPicks(listT_, {g1, g2}));
    }

private:
    static inline const List<int> kWinningValues{0, 3};

    List<int> listT_;
};
BW_COMPONENT(N60);

/// A tap picks it.
class N60_item : public HostedTapItem<N60> {
public:
    int val = 0;

    static void Describe(Schema<N60_item>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("val", &N60_item::val);
    }

private:
    void OnTap() override { levelS->Get(val, Position()); }
};
BW_COMPONENT(N60_item);

}  // namespace bw
