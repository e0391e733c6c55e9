/*
 * Builds a chain of hinged segments, hangs it between its hooks and cuts it. OnLoad makes the
 * links, and Start ties the ends, so a load attached between the two is the one that gets tied.
 * Both forms of Slice hide segments through Remove and then let the load go through LetGo.
 */
#include "pinpull/mechanisms/rope.h"

#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "pinpull/layers.h"

namespace bw {
namespace {

constexpr float kSlack = 0.1f;
/// How many segments a cut takes from a side that hangs free, the cut one counting as below.
constexpr int kLostBelow = 4;
constexpr int kLostAbove = 3;
/// A rope of more links than this does not fit in a room: its end point is a typing mistake.
constexpr int kMostSegments = 200;

}  // namespace

BW_COMPONENT(Rope);

void Rope::Describe(Schema<Rope>& s) {
    s.Required("nodes", &Rope::nodes).Count(2);
    s.Required("segment", &Rope::segment);
    s.Optional("topHook", &Rope::topHook);
    s.Optional("belowHook", &Rope::belowHook);
    s.Optional("HangFirstSegment", &Rope::HangFirstSegment);
    s.Optional("HangLastSegment", &Rope::HangLastSegment);
    s.Optional("overrideDistanceJoint", &Rope::overrideDistanceJoint);
    s.Optional("segmentRBs", &Rope::segmentRBs).MaxCount(0);
    s.Method("Slice", static_cast<void (Rope::*)()>(&Rope::Slice));
}

void Rope::OnLoad() {
    const Ref<BoxCollider> box = segment->GetComponent<BoxCollider>();
    if (!box || !segment->GetComponent<Rigidbody>())
        throw Fault("its segment needs a Rigidbody and a BoxCollider");
    const Vec2 way = nodes[1] - nodes[0];
    // Counted as a float first, so that a far end point or a flat segment is refused instead of overflowing.
    const float links = std::ceil(Length(way) / box->Size().y);
    // Written as a negation so that NaN, which a zero length over a zero height gives, is refused
    // as well.
    if (!(links <= kMostSegments))
        throw Fault(fmt::format("a rope may have at most {} segments", kMostSegments));
    const int count = static_cast<int>(links);
    if (count < 2) throw Fault("a rope must be longer than one segment");

    // Rounding up makes links overlap rather than leave gaps: ends 1 apart with a box 0.3 high
    // give 4 links, spaced 0.25, and a half of 0.125.
    const Vec2 half{0, Length(way) / static_cast<float>(count) / 2};
    for (int i = 0; i < count; ++i) {
        const Ref<Object> link = Copy(*segment, &Owner());
        link->SetLocalPosition(nodes[0] + way * ((static_cast<float>(i) + 0.5f) / static_cast<float>(count)));
        // Turns the link's down side along the rope, so that the anchor at `half` lies at its
        // upper end, towards the previous link.
        link->SetLocalAngle(SignedAngle({0, -1}, way));
        if (i > 0) {
            const Ref<HingeJoint> hinge = link->AddComponent<HingeJoint>();
            hinge->SetAnchor(half);
            hinge->SetConnectedBody(segmentRBs.back());
        }
        link->SetActive(true);
        segmentRBs.push_back(link->GetComponent<Rigidbody>());
    }
}

void Rope::Start() {
    // Slice also reads these hooks, so an end left free here is cut as a free one.
    if (!HangFirstSegment) topHook = nullptr;
    if (!HangLastSegment) belowHook = nullptr;
    const auto tie = [&]<class Kind>(Ref<Kind> joint, Vec2 node, Rigidbody* to) {
        // The node is in the rope's space and the anchor in the link's, hence the way through
        // world space.
        joint->SetAnchor(joint->Owner().ToWorld().Inverse().Point(Owner().ToWorld().Point(node)));
        joint->SetConnectedBody(to);
        return joint;
    };
    Object& last = segmentRBs.back()->Owner();
    if (belowHook) tie(last.AddComponent<HingeJoint>(), nodes[1], belowHook);
    if (topHook) {
        tie(segmentRBs.front()->Owner().AddComponent<HingeJoint>(), nodes[0], topHook);
        distanceJoint_ = tie(last.AddComponent<DistanceJoint>(), nodes[1], topHook);
        // Limits only how far the last link may get from the hook; it can still swing closer.
        distanceJoint_->SetMaxDistanceOnly(true);
        if (!overrideDistanceJoint) distanceJoint_->SetDistance(distanceJoint_->GetDistance() + kSlack);
    }
    for (const Ref<Rigidbody>& link : segmentRBs) link->Owner().SetLayer(Layers::kRope);
}

void Rope::Slice(const Rigidbody& part) {
    const int index = segmentRBs.IndexOf(&part);
    if (index < 0) return;
    for (const Ref<Rigidbody>& link : segmentRBs) link->Owner().SetLayer(Layers::kDefault);
    // With ten links, both ends free and a cut at 5, this hides 5 to 8 and the next call 4 to 2,
    // leaving 0, 1 and 9.
    Remove(index, 1, belowHook ? segmentRBs.Count() : kLostBelow);
    Remove(index - 1, -1, topHook ? segmentRBs.Count() : kLostAbove);
    LetGo();
}

void Rope::Slice() {
    Remove(0, 1, belowHook ? segmentRBs.Count() : 1);
    LetGo();
}

void Rope::Remove(int first, int direction, int count) {
    for (int i = first; count > 0 && segmentRBs.HasIndex(i); i += direction, --count) {
        // A gap from an earlier cut ends the run, so links beyond it stay.
        if (!segmentRBs[i]->Owner().IsActive()) return;
        segmentRBs[i]->Owner().SetActive(false);
    }
}

void Rope::LetGo() {
    isSliced_ = true;
    // The joint bypasses the chain, and would go on holding the last link to the hook after the
    // cut.
    if (distanceJoint_) distanceJoint_->SetEnabled(false);
    if (belowHook) belowHook->WakeUp();
}

Vec2 Rope::GetPos() const {
    return segmentRBs[segmentRBs.Count() / 2]->Position();
}

}  // namespace bw
