#pragma once

#include <optional>
#include <string>

#include "engine/animation/rig.h"

namespace bw {

/// Carries its object along with a bone of its parent's rig: a balloon in a hand, a helmet on a head. The
/// pose that the object has when it starts becomes its offset from the bone.
class BoneFollower : public Component {
public:
    std::string bone;
    bool turns = true;  ///< False keeps the object upright, and its offset too.

    static void Describe(Schema<BoneFollower>& s);

    void OnLoad() override;
    void LateUpdate() override;

private:
    struct Offset {
        Vec2 position;
        float angle = 0;
    };

    std::optional<Offset> offset_;
};

}  // namespace bw
