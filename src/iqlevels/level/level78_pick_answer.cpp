#include "iqlevels/level/story_items.h"

namespace bw {

/// Tap the right answer, from the first frame on. The answers ask nothing, so a wrong one tapped while the
/// win is on its way still costs a loss.
class Level78 : public StoryLevel {
public:
    Level78() : StoryLevel({.startWait = 0, .opensGate = false, .winWait = 0.8f, .loseZoom = 0.8f}) {}
};
BW_COMPONENT(Level78);

class button78 : public ChoiceItem<Level78, Taps::Always> {
public:
    static void Describe(Schema<button78>& s) { DescribeChoice(s, "isRight"); }
};
BW_COMPONENT(button78);

}  // namespace bw
