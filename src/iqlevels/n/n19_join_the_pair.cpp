#include "iqlevels/n/drop_on_nearest.h"

namespace bw {

/// Find the two things that belong together, and drop one on the other.
class N19 : public LevelHost {};
BW_COMPONENT(N19);

class N19_Item : public DropOnNearest<N19> {
public:
    int order = 0;  ///< The same in both of the pair.

    static void Describe(Schema<N19_Item>& s) {
        s.Inherit<DropOnNearest>();
        s.Required("order", &N19_Item::order);
    }

private:
    static constexpr float kReach = 1.6f;

    bool Fits(const Object& target) const override {
        const Ref<N19_Item> partner = target.GetComponent<N19_Item>();
        return partner && partner->order == order && DistanceTo(target) <= kReach;
    }
};
BW_COMPONENT(N19_Item);

}  // namespace bw
