#include "iqlevels/n/drop_on_nearest.h"

namespace bw {

/// Mend a piece of writing by adding a stroke, at any of the places where it works.
class N83 : public LevelHost {
public:
    Ref<Object> i;     ///< The mended writing, which a win shows.
    Ref<Object> text;  ///< The old writing, which goes a moment later.

    N83() : LevelHost({.startWait = 0, .winWait = kBothShownSeconds + 0.5f}) {}

    static void Describe(Schema<N83>& s) {
        s.Inherit<LevelHost>();
        s.Required("i", &N83::i);
        s.Required("text", &N83::text);
    }

private:
    static constexpr float kBothShownSeconds = 0.3f;

    void OnWin() override { StartSequence(Rewrite()); }

    Sequence Rewrite() {
        i->SetActive(true);
        co_await Seconds(kBothShownSeconds);
        text->SetActive(false);
    }
};
BW_COMPONENT(N83);

class N83_Item : public DropOnNearest<N83> {
    static constexpr float kReach = 1;

    bool Fits(const Object& target) const override { return DistanceTo(target) <= kReach; }
};
BW_COMPONENT(N83_Item);

}  // namespace bw
