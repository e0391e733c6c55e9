#include "engine/animation/bone_follower.h"

#include "engine/scene/schema.h"

namespace bw {

BW_COMPONENT(BoneFollower);

void BoneFollower::Describe(Schema<BoneFollower>& s) {
    s.Required("bone", &BoneFollower::bone);
    s.Optional("turns", &BoneFollower::turns);
}

void BoneFollower::OnLoad() {
    const Ref<Rig> rig = Owner().Parent() ? Owner().Parent()->GetComponent<Rig>() : nullptr;
    if (!rig) throw Fault("a BoneFollower's parent must have a Rig");
    rig->BoneToLocal(bone);
}

void BoneFollower::LateUpdate() {
    Object& object = Owner();
    // Once it has been taken from the rig, it is free.
    const Ref<Rig> rig = object.Parent() ? object.Parent()->GetComponent<Rig>() : nullptr;
    if (!rig) return;
    if (!offset_) offset_ = {object.LocalPosition(), object.LocalAngle()};

    const Affine toRig = rig->BoneToLocal(bone);
    if (!turns) return object.SetLocalPosition(toRig.origin + offset_->position);
    object.SetLocalPosition(toRig.Point(offset_->position));
    // The bone's upward axis is the one that mirroring the rig leaves alone.
    object.SetLocalAngle(SignedAngle({0, 1}, toRig.y) + offset_->angle);
}

}  // namespace bw
