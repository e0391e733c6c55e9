#pragma once

// The animated figures of the home screen.

#include "engine/gameplay.h"

namespace bw {

class Rig;

/// Plays a logo's entrance when it starts, and then its loop.
class TItleAnim : public Component {
public:
    Ref<Rig> anim;

    static void Describe(Schema<TItleAnim>& s);
    void Start() override { Open(*anim); }

    static void Open(Rig& logo);
};

/// Keeps the hero on its object in the skin that the player has chosen, also while the shop is open over it.
class HeroPortrait : public Component {
public:
    void Update() override;
};

}  // namespace bw
