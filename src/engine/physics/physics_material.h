#pragma once

#include "engine/scene/schema.h"

namespace bw {

/// How a surface rubs and rebounds. Two surfaces use the geometric mean of their frictions and the larger
/// bounciness.
struct PhysicsMaterial {
    float friction = 0.4f;
    float bounciness = 0;  ///< 0 stops dead, 1 keeps all its speed.

    bool operator==(const PhysicsMaterial&) const = default;

    static void Describe(Schema<PhysicsMaterial>& s) {
        s.Optional("friction", &PhysicsMaterial::friction).Range(0, 100);
        s.Optional("bounciness", &PhysicsMaterial::bounciness).Range(0, 1);
    }
};

}  // namespace bw
