#pragma once

#include <array>
#include <vector>

#include "engine/animation/rig_data.h"

namespace bw {

/// A bone as it stands at one moment, in the rig's space.
struct PlacedBone {
    Affine toRig;
    Sprite sprite;
    Rect rect;  ///< What the picture covers in the bone's space.
    Color color;
    float order = 0;
    bool active = true;

    bool IsVisible() const { return active && sprite && color.a > 0; }
};

/// What a picture covers on a bone of that setup, in the bone's space.
Rect PictureRect(Sprite sprite, const BoneSetup& setup, float pixelsPerUnit);

/// How far every bone of a rig is from rest. It does not depend on the skin.
class RigPose {
public:
    explicit RigPose(const RigData& rig);

    /// Overwrites what the clip has tracks for.
    void Apply(const RigClip& clip, float time);
    /// Moves that share of the way to the other pose; pictures and flags switch at once.
    void BlendTowards(const RigPose& other, float share);

    /// In the order of the rig's bones.
    std::vector<PlacedBone> Place(const RigSkin& skin) const;

private:
    struct Bone : std::array<float, kChannelCount> {
        float operator()(Channel channel) const { return (*this)[static_cast<size_t>(channel)]; }
    };

    const RigData* rig_;
    std::vector<Bone> bones_;
};

}  // namespace bw
