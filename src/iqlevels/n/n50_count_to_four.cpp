/*
 * Each item counts its own taps, shows the count and then has the level compare both. The level
 * stores no tally and needs no confirm step: a fifth tap on either item loses, and four on both
 * wins, however the taps are interleaved.
 */
#include <string>

#include "engine/render/text_drawable.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/teaser.h"

namespace bw {

class N50_item;

/// The player taps two things exactly four times each.
class N50 : public LevelHost {
public:
    Ref<N50_item> item1, item2;

    N50() : LevelHost({.startWait = 0}) {}
    static void Describe(Schema<N50>& s);

    void Check();
};

/// Counts its taps.
class N50_item : public HostedTapItem<N50> {
public:
    Ref<TextDrawable> text;
    int c = 0;

    static void Describe(Schema<N50_item>& s) {
        s.Inherit<HostedTapItem>();
        s.Required("text", &N50_item::text);
    }

private:
    void OnTap() override {
        text->text = std::to_string(++c);
        levelS->Check();
    }
};
BW_COMPONENT(N50_item);

BW_COMPONENT(N50);

void N50::Describe(Schema<N50>& s) {
    s.Inherit<LevelHost>();
    s.Required("item1", &N50::item1);
    s.Required("item2", &N50::item2);
    s.Method("Check", &N50::Check);
}

void N50::Check() {
    constexpr int kWanted = 4;
    if (!CanPlay()) return;
    // Counts of 4 and 2 match neither branch, so play simply goes on.
    if (item1->c > kWanted || item2->c > kWanted) {
        Lose();
    } else if (item1->c == kWanted && item2->c == kWanted) {
        Win();
    }
}

}  // namespace bw
