/*
 * Combines a pose, which holds changes from rest, with a skin to find where each bone stands and
 * what it shows. A pose starts at rest; Apply writes a clip's values into it, BlendTowards mixes
 * in another pose, and Place works out the bones without changing the pose. Offsets and angles are
 * added to the skin's values, scales and colours multiply them, and flag, order and picture
 * replace them.
 */
#include "engine/animation/rig_pose.h"

#include <limits>

namespace bw {
namespace {

/// For the channels that replace the skin's value instead of changing it.
constexpr float kAsInSkin = std::numeric_limits<float>::lowest();
/// Two angles further apart than this differ by a somersault, which a blend must not unwind.
constexpr float kLongestBlendedTurn = 270;

}  // namespace

Rect PictureRect(Sprite sprite, const BoneSetup& setup, float pixelsPerUnit) {
    const Vec2 pixels = sprite.PixelSize();
    const float unitsPerPixel = setup.width ? *setup.width / pixels.x : 1 / pixelsPerUnit;
    if (!setup.pivot) return sprite.AroundPivot(pixels * unitsPerPixel);
    // The pivot counts down from the top, while the bone's space goes up. A picture of 100 by 50
    // pixels with its pivot at 20, 10 reaches from -20, -40 to 80, 10 before scaling.
    const Vec2 bottomLeft{-setup.pivot->x, setup.pivot->y - pixels.y};
    return {bottomLeft * unitsPerPixel, (bottomLeft + pixels) * unitsPerPixel};
}

RigPose::RigPose(const RigData& rig)
    : rig_(&rig),
      bones_(rig.bones.size(), Bone{{0, 0, 0, 1, 1, 1, 1, 1, 1, kAsInSkin, kAsInSkin, kAsInSkin}}) {}

void RigPose::Apply(const RigClip& clip, float time) {
    for (const RigClip::Track& track : clip.tracks)
        bones_[track.bone][static_cast<size_t>(track.channel)] = track.curve.At(time);
}

// Both poses must be of the same rig, since bones are matched by index.
void RigPose::BlendTowards(const RigPose& other, float share) {
    for (size_t bone = 0; bone < bones_.size(); ++bone) {
        for (size_t i = 0; i < kChannelCount; ++i) {
            const auto channel = static_cast<Channel>(i);
            float& value = bones_[bone][i];
            const float goal = other.bones_[bone][i];
            // From 0 to 350 the gap is over 270, so the start is moved to DeltaAngle short of the
            // goal and the blend covers only that turn.
            if (channel == Channel::Angle && std::abs(goal - value) > kLongestBlendedTurn)
                value = goal - DeltaAngle(value, goal);
            // These channels may hold kAsInSkin, which makes no sense when mixed with a real
            // value.
            value = channel >= Channel::Flag ? goal : Lerp(value, goal, share);
        }
    }
}

std::vector<PlacedBone> RigPose::Place(const RigSkin& skin) const {
    using enum Channel;
    std::vector<PlacedBone> placed(bones_.size());
    for (const int index : rig_->parentsFirst) {
        const Bone& pose = bones_[index];
        const BoneSetup& setup = skin.bones[index];
        PlacedBone& bone = placed[index];
        bone.toRig = Affine::FromPose(setup.at + Vec2(pose(X), pose(Y)), setup.angle + pose(Angle),
                                      setup.scale * Vec2(pose(ScaleX), pose(ScaleY)));
        bone.color = setup.color * Color{pose(Red), pose(Green), pose(Blue), Clamp01(pose(Alpha))};
        bone.active = pose(Flag) == kAsInSkin ? setup.active : pose(Flag) != 0;
        bone.order = pose(Number) == kAsInSkin ? setup.order : pose(Number);
        bone.sprite =
            pose(Picture) == kAsInSkin ? setup.sprite : skin.pictures[static_cast<size_t>(pose(Picture))];
        if (bone.sprite) bone.rect = PictureRect(bone.sprite, setup, rig_->pixelsPerUnit);

        // `parentsFirst` ensures that the parent is finished. It passes on its transform, alpha
        // and active state, but not its tint or order.
        if (const int above = rig_->bones[index].parent; above >= 0) {
            const PlacedBone& parent = placed[above];
            bone.toRig = parent.toRig * bone.toRig;
            bone.color.a *= parent.color.a;
            bone.active &= parent.active;
        }
    }
    return placed;
}

}  // namespace bw
