/*
 * Lets a level's events rearrange objects: take one as a child, hand one to another parent, or
 * draw several together at one point. The components share no state, and each is driven through
 * the method that its Describe registers.
 */
#include "iqkit/drop/family.h"

#include "iqkit/motion/move.h"

namespace bw {

BW_COMPONENT(GetChildToWin);

void GetChildToWin::Describe(Schema<GetChildToWin>& s) {
    s.Method("GetChild", &GetChildToWin::GetChild);
}

/// Leaves its parent for `parentDes`, or else for its grandparent.
class NL_ItemChangeParent : public Component {
public:
    Ref<Object> parentDes;

    static void Describe(Schema<NL_ItemChangeParent>& s) {
        s.Optional("parentDes", &NL_ItemChangeParent::parentDes);
        s.Method("ChangeParent", &NL_ItemChangeParent::ChangeParent);
    }
    // Without `parentDes` the present parent is followed one step up, so the object must have a
    // parent by then.
    void ChangeParent() { Owner().SetParent(parentDes ? parentDes : Owner().Parent()->Parent()); }
};
BW_COMPONENT(NL_ItemChangeParent);

/// Once, brings all its things to the first of them.
class GatherThings : public Component {
public:
    List<Ref<Object>> listThingsToGather;
    bool isCallEvent = false;
    Event<> myEvent;

    static void Describe(Schema<GatherThings>& s) {
        s.Required("listThingsToGather", &GatherThings::listThingsToGather);
        s.Optional("isCallEvent", &GatherThings::isCallEvent);
        s.Optional("myEvent", &GatherThings::myEvent);
        s.Method("Gather", &GatherThings::Gather);
    }
    void Gather() {
        // The count is tested first, so a call with fewer than two things does not use up the
        // single go.
        if (listThingsToGather.Count() >= 2 && std::exchange(canGather_, false)) StartSequence(DoGather());
    }

private:
    Sequence DoGather() {
        constexpr float kSeconds = 0.3f;
        // Read once, so the others head for where the first thing stood at the start.
        const Vec2 meeting = listThingsToGather[0]->Position();
        for (int i = 1; i < listThingsToGather.Count(); ++i) {
            // The glides run side by side, so one wait covers them all: four things take 0.3
            // seconds, not 0.9.
            StartSequence(
                Move::MoveObjectOverSecond(listThingsToGather[i], meeting, kSeconds, true, nullptr));
        }
        co_await Seconds(kSeconds);
        if (isCallEvent) myEvent();
    }

    bool canGather_ = true;
};
BW_COMPONENT(GatherThings);

}  // namespace bw
