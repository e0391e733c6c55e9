#pragma once

#include "engine/gameplay.h"
#include "pinpull/interfaces.h"

namespace bw {

class DistanceJoint;
class Rigidbody;

/// A chain of segments from a hook to a load. A distance joint beside the chain carries the weight, so that
/// the rope does not stretch.
class Rope : public Component, public IHintCheckPoint {
public:
    List<Vec2> nodes;  ///< Its two ends in the object's space, the hook's first.
    Ref<Object>
        segment;  ///< Hidden, with a body and a box along its up direction; the rope is made of copies.
    Ref<Rigidbody> topHook;        ///< Either end may hang free.
    Ref<Rigidbody> belowHook;      ///< The load.
    bool HangFirstSegment = true;  ///< Off leaves that end free although it has its hook.
    bool HangLastSegment = true;
    bool overrideDistanceJoint = false;  ///< No slack.
    List<Ref<Rigidbody>> segmentRBs;     ///< Made at load, from the hook down.

    static void Describe(Schema<Rope>& s);
    void OnLoad() override;
    void Start() override;

    /// Hangs another load on it; takes effect only before the start.
    void Attach(Rigidbody* rb) { belowHook = rb; }
    /// Cuts at that segment. A side that is tied at its end falls away whole; a free one loses a few
    /// segments.
    void Slice(const Rigidbody& part);
    /// Cuts it without a swipe.
    void Slice();

    bool IsPassed() const override { return isSliced_; }
    Vec2 GetPos() const override;

private:
    /// Hides up to `count` segments from `first` on in that direction, as far as they are still there.
    void Remove(int first, int direction, int count);
    void LetGo();

    Ref<DistanceJoint> distanceJoint_;
    bool isSliced_ = false;
};

}  // namespace bw
