/*
 * Wins through a tapped choice and then reveals a halo: the win starts a short sequence that waits
 * a quarter of a second before switching the object on.
 */
#include "iqlevels/level/story_items.h"

namespace bw {

/// Tap the one who deserves a halo.
class Level29 : public StoryLevel {
public:
    Ref<Object> vangSang;  ///< The halo.

    Level29()
        : StoryLevel(
              {.startWait = 0, .winWait = 1.45f, .win = Settles::Play, .actsLose = false, .loseWait = 0.5f}) {
    }

    static void Describe(Schema<Level29>& s) {
        DescribeWithLead(s, "stickmanPostition", "Animation");
        s.Optional("vangSang", &Level29::vangSang);
    }

private:
    static constexpr float kHaloWait = 0.25f;

    void OnWin() override { StartSequence(ShowHalo()); }

    Sequence ShowHalo() {
        co_await Seconds(kHaloWait);
        // The halo is optional in the schema, so a scene that binds none skips this step.
        if (vangSang) vangSang->SetActive(true);
    }
};
BW_COMPONENT(Level29);

class itemLV29 : public ChoiceItem<Level29> {
public:
    static void Describe(Schema<itemLV29>& s) { DescribeChoice(s, "rightItem"); }
};
BW_COMPONENT(itemLV29);

}  // namespace bw
