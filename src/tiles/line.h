#pragma once

#include "engine/gameplay.h"

namespace bw {

/// Flashes the path between two matched tiles. Every line renderer on its object is one stroke of it.
class Line : public Component {
public:
    void OnDisable() override { SetShown(false); }

    /// The points are in the object's own space.
    void DrawLine(const List<Vec2>& positions);
    /// Takes the line away after a moment of game time.
    void Start_DisableLine();
    void SetShown(bool shown);

private:
    Sequence TurnOffLine();

    SequenceHandle turningOff_;
};

}  // namespace bw
