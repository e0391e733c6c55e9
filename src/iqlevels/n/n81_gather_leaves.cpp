#include <algorithm>

#include "iqkit/teaser.h"
#include "iqlevels/n/n1_uncover.h"

namespace bw {

/// Heap every leaf on one spot.
class N81 : public LevelHost {
public:
    List<Ref<N1_Leaf>> listItemTransform;
    Ref<Object> desP;

    N81() : LevelHost({.startWait = 0}) {}

    static void Describe(Schema<N81>& s) {
        s.Inherit<LevelHost>();
        s.Required("listItemTransform", &N81::listItemTransform);
        s.Required("desP", &N81::desP);
        s.Method("Check", &N81::Check);
    }

    void LateUpdate() override { Check(); }

    void Check() {
        const auto isOnHeap = [this](const Ref<N1_Leaf>& leaf) {
            return !leaf->isBeingHeld() && Distance(leaf->Position(), desP->Position()) <= kReach;
        };
        // The test goes on after the win; the win itself is shown once.
        if (!HasWon() && std::ranges::all_of(listItemTransform, isOnHeap)) Win();
    }

private:
    static constexpr float kReach = 0.4f;
};
BW_COMPONENT(N81);

}  // namespace bw
