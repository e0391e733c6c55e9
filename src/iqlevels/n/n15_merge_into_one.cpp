/*
 * Dragged clouds merge pairwise until one is left, and a tap on that one wins. A drop handles both
 * cases: it compares the release point with the grab point to tell a tap from a drag. Swallowed
 * clouds are deactivated but stay in each list, so the search for a neighbour has to skip them.
 */
#include "iqkit/teaser.h"

namespace bw {

/// Merge them all into one, then tap it. An earlier tap is a wrong answer.
class N15 : public LevelHost {
public:
    N15() : LevelHost({.loseEndsGame = false}) {}

    static void Describe(Schema<N15>& s) {
        s.Inherit<LevelHost>();
        s.Method("Check", &N15::Check);
    }

    void Check() { Log("N15: Check "); }
};
BW_COMPONENT(N15);

class N15_Cloud : public DragItem {
public:
    Ref<N15> levelS;
    int order = 0;                ///< The higher swallows the lower; of equals, the one that lay still.
    List<Ref<N15_Cloud>> listTP;  ///< The others.

    static void Describe(Schema<N15_Cloud>& s) {
        s.Required("levelS", &N15_Cloud::levelS);
        s.Required("order", &N15_Cloud::order);
        s.Required("listTP", &N15_Cloud::listTP);
        s.Method("Bigger", &N15_Cloud::Bigger);
    }

    void Bigger() { StartSequence(BiggerIE()); }

private:
    static constexpr float kTapSlip = 0.07f;
    static constexpr float kReach = 1.3f;
    static constexpr Vec2 kGrowth{0.3f, 0.3f};
    static constexpr float kGrowSeconds = 0.4f;

    Sequence BiggerIE() {
        return Move::ScaleOverSecond(Owner(), Owner().LocalScale() + kGrowth, kGrowSeconds);
    }

    /// Empty when it is the last.
    Ref<N15_Cloud> NearestOther() const {
        // Stays null when every listed cloud is inactive, which is how a tap learns that the
        // merging is done.
        Ref<N15_Cloud> nearest;
        for (const Ref<N15_Cloud>& other : listTP) {
            if (!other->Owner().IsActive()) continue;
            if (!nearest || DistanceTo(other->Owner()) < DistanceTo(nearest->Owner())) nearest = other;
        }
        return nearest;
    }

    void Swallow(N15_Cloud& other) {
        Bigger();
        other.Owner().SetActive(false);
    }

    void OnGrab() override { firstPoint_ = Position(); }

    void OnDrop() override {
        const Ref<N15_Cloud> other = NearestOther();
        const float moved = Distance(firstPoint_, Position());
        Log("{}", moved);
        // A release 0.05 from the grab point is a tap, and one at 0.2 is a drag that may merge.
        if (moved <= kTapSlip) {
            levelS->Judge(!other);
        } else if (other && DistanceTo(other->Owner()) <= kReach) {
            // With orders 2 and 2 the test is false, so the dragged cloud is the one switched off.
            order > other->order ? Swallow(*other) : other->Swallow(*this);
        }
    }

    Vec2 firstPoint_;
};
BW_COMPONENT(N15_Cloud);

}  // namespace bw
