#pragma once

#include "frame/effects/effect_manager.h"

namespace bw {

/// Embers, flames and ashes in the shape of a picture that is about to vanish.
inline void BurnAway(const SpriteRenderer& picture) {
    for (const int effect : {kEffectEmbers, kEffectBurning, kEffectAshes}) {
        EffectManager::Instance->Get(effect)->Active(picture);
    }
}

}  // namespace bw
