#pragma once

#include <array>

#include "engine/gameplay.h"

namespace bw {

/// The base of what can ride to and fro between the first two children of a waypoint object.
class Shuttle : public Component {
public:
    Ref<Object> waypoint;  ///< Without one it stands still.
    float speed = 0.01f;   ///< World units per frame.

    static void Describe(Schema<Shuttle>& s);
    void OnLoad() override;
    void Start() override;

protected:
    /// One frame's travel.
    void Patrol();

private:
    std::array<Vec2, 2> wps_;
    size_t count_ = 0;  ///< Arrivals so far.
};

}  // namespace bw
