#pragma once

// Buttons and texts that stand among a level's sprites instead of on a canvas.

#include "engine/gameplay.h"

namespace bw {

/// Raises `action` when its object's collider is pressed.
class SpriteButton : public Component {
public:
    Event<> action;

    static void Describe(Schema<SpriteButton>& s);
    void OnPointerPress(const Pointer&) override { action(); }
};

/// Sorts the WorldText of its object in front of or behind sprites when it starts.
class TextMeshEdit : public Component {
public:
    int order = 0;

    static void Describe(Schema<TextMeshEdit>& s);
    void Start() override;
};

}  // namespace bw
