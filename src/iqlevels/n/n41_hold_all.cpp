#include <algorithm>

#include "iqkit/teaser.h"
#include "iqlevels/n/held_item.h"

namespace bw {

class N41_Item;

/// The player holds every item at once; letting one go before that loses.
class N41 : public LevelHost {
public:
    List<Ref<N41_Item>> listItem;

    N41() : LevelHost({.startWait = 0}) {}
    static void Describe(Schema<N41>& s);

    /// `t` is 1 after a press and 0 after a release.
    void Check(int t);
};

/// One of the things to hold.
class N41_Item : public HeldItem {
public:
    Ref<N41> levelS;

    static void Describe(Schema<N41_Item>& s) {
        s.Inherit<HeldItem>();
        s.Required("levelS", &N41_Item::levelS);
    }

private:
    void OnHold() override { levelS->Check(1); }

    void OnLift() override { levelS->Check(0); }
};
BW_COMPONENT(N41_Item);

BW_COMPONENT(N41);

void N41::Describe(Schema<N41>& s) {
    s.Inherit<LevelHost>();
    s.Required("listItem", &N41::listItem);
    s.Method("Check", &N41::Check);
}

void N41::Check(int t) {
    if (std::ranges::all_of(listItem, [](const auto& item) { return item->IsHeld(); })) {
        Win();
    } else if (t == 0) {
        Lose();
    }
}

}  // namespace bw
