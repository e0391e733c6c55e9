#include "iqlevels/level/story_items.h"

namespace bw {

/// Pull either of two things towards the other. A shake counts only where the level binds `Check`.
class Level38 : public ShakeLevel {
public:
    Level38()
        : ShakeLevel(
              {.startWait = 0.3f, .winWait = 1, .win = Settles::Nothing, .actsLose = false, .loseWait = 0}) {}
    static void Describe(Schema<Level38>& s) { DescribeWithLead(s); }
    /// Leaves the shake detector as it is: only a level that binds `Check` asks it, and then by its own
    /// means.
    void StartLevel() override { StoryLevel::StartLevel(); }
    void Update() override {}

private:
    void OnShake() override { StartSequence(WaitWin()); }
};
BW_COMPONENT(Level38);

/// One of the pair. Let go short of `maxPos`, it takes its partner along to their places.
class item38 : public StoryDragItem<Level38> {
public:
    Ref<Object> desPos, maxPos;
    Ref<item38> other;
    bool left = false;

    static void Describe(Schema<item38>& s) {
        s.Inherit<StoryDragItem>();
        s.Required("desPos", &item38::desPos);
        s.Required("maxPos", &item38::maxPos);
        s.Required("other", &item38::other);
        s.Optional("left", &item38::left);
        s.Method("Win", &item38::Win);
    }

    void Win() { GlideTo(*desPos, kGlideSeconds); }

private:
    static constexpr float kGlideSeconds = 0.5f;
    /// A mere tap leaves it a rounding error away from home.
    static constexpr float kLeastPull = 0.001f;

    bool Follows() const override { return !other->isBeingHeld() && CanPlay(); }

    void OnDrop() override {
        const float inward = left ? 1.f : -1.f;
        const float pulled = (Position().x - HomePosition().x) * inward;
        const float toLimit = (maxPos->Position().x - Position().x) * inward;
        if (pulled < kLeastPull || toLimit <= 0 || !CanPlay()) return GoHome();
        Win();
        other->Win();
        levelScript->Win();
    }
};
BW_COMPONENT(item38);

}  // namespace bw
