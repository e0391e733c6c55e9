/*
 * Judges a tap by the item's own flag. The items ask the play gate, not `canPlay`, so neither
 * `playsAtOnce` nor `ResetLevel` by itself lets a tap through.
 */
#include "iqlevels/level/story_items.h"

namespace bw {

/// Tap the right one of several.
class Level79 : public StoryLevel {
public:
    Level79()
        : StoryLevel({.startWait = 0.4f, .playsAtOnce = true, .win = Settles::Play, .loseWait = 0.8f}) {}
    static void Describe(Schema<Level79>& s) { DescribeWithLead(s, "stickmanPostition", "Animation"); }
    void ResetLevel() override { canPlay = true; }
};
BW_COMPONENT(Level79);

class item79 : public ChoiceItem<Level79> {
public:
    static void Describe(Schema<item79>& s) { DescribeChoice(s, "rightItem"); }
};
BW_COMPONENT(item79);

}  // namespace bw
