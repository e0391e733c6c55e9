#pragma once

#include "frame/sound/sound_prefab.h"

namespace bw {

/// Gives the Button of its object a voice.
class ButtonSound : public Component {
public:
    SFX sfx = SFX::clickSFX;

    static void Describe(Schema<ButtonSound>& s);
    void OnCreate() override;
};

}  // namespace bw
