#include "iqlevels/level/story_items.h"

namespace bw {

/// Bring one thing to the right height, and a stand-in turns out to be somebody.
class Level27 : public StoryLevel {
public:
    Ref<Object> quest;  ///< Shown after the opening.
    Ref<Object> Stick;  ///< The stand-in.

    Level27()
        : StoryLevel({.zoomIn = 1, .winZoom = 1, .win = Settles::Nothing, .actsLose = false, .loseWait = 0}) {
    }

    static void Describe(Schema<Level27>& s) {
        DescribeWithLead(s);
        s.Required("quest", &Level27::quest);
        s.Required("Stick", &Level27::Stick);
        s.Method("WaitWin", &Level27::WaitWin);
    }

    // Puts off the level's Win by 0.75 seconds; item27 calls Win directly instead.
    void WaitWin() { CallLater("Win", kWaitSeconds); }

private:
    static constexpr float kWaitSeconds = 0.75f;

    void SetUp() override {
        if (leadMark) lead->SetPosition(leadMark->Position());
        lead->Owner().SetActive(false);
    }

    void OnOpen() override { quest->SetActive(true); }

    void OnWin() override {
        Stick->SetActive(false);
        lead->Owner().SetActive(true);
    }
};
BW_COMPONENT(Level27);

/// Counts at any height from `maxPos` to `desPos`.
class item27 : public StoryDragItem<Level27> {
public:
    Ref<Object> desPos, maxPos;

    static void Describe(Schema<item27>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("desPos", &item27::desPos);
        s.Required("maxPos", &item27::maxPos);
        s.Method("Win", &item27::Win);
    }

    // Only moves the item; it does not win the level.
    void Win() { GlideTo(*desPos, kGlideSeconds); }

private:
    static constexpr float kGlideSeconds = 0.5f;

    void OnDrop() override {
        const float y = Position().y;
        // The product is at most 0 between the marks, whichever is higher. With marks at 3 and 1,
        // a y of 2 gives -1 and counts, 4 gives 3 and does not, and either edge gives 0 and
        // counts.
        const bool inBand = (y - maxPos->Position().y) * (y - desPos->Position().y) <= 0;
        inBand&& CanPlay() ? levelScript->Win() : GoHome();
    }
};
BW_COMPONENT(item27);

}  // namespace bw
