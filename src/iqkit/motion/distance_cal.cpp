#include "engine/gameplay.h"

namespace bw {

/// An aid for tuning a level's thresholds: logs its distance from `item` on every frame. No shipped level
/// should hold one.
class DistanceCal : public Component {
public:
    Ref<Object> item;

    static void Describe(Schema<DistanceCal>& s) { s.Required("item", &DistanceCal::item); }
    void Update() override { Log("{}", Distance(Position(), item->Position())); }
};
BW_COMPONENT(DistanceCal);

}  // namespace bw
