/*
 * Scales the object over time, swaps its sprite, or does both, on calls that a level can wire to
 * its events.
 */
#include "iqkit/motion/scale_or_change_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "iqkit/motion/move.h"

namespace bw {

BW_COMPONENT(ScaleOrChangeSprite);

void ScaleOrChangeSprite::Describe(Schema<ScaleOrChangeSprite>& s) {
    s.Optional("timeScale", &ScaleOrChangeSprite::timeScale).Min(0);
    s.Optional("newSprite", &ScaleOrChangeSprite::newSprite);
    s.Optional("scaleDes", &ScaleOrChangeSprite::scaleDes);
    s.Optional("isVisibleAfterScale", &ScaleOrChangeSprite::isVisibleAfterScale);
    s.Method("Scale", &ScaleOrChangeSprite::Scale);
    s.Method("ChangeSprite", &ScaleOrChangeSprite::ChangeSprite);
    s.Method("ScaleAndChangeSprite", &ScaleOrChangeSprite::ScaleAndChangeSprite);
}

void ScaleOrChangeSprite::Scale() {
    // A `timeScale` of 0 skips the easing, so the scale goes straight to `scaleDes`. The object is
    // shown or hidden only after that.
    StartSequence(Move::ScaleOverSecond(Owner(), scaleDes, timeScale, isVisibleAfterScale));
}

void ScaleOrChangeSprite::ChangeSprite() {
    const Ref<SpriteRenderer> renderer = GetComponent<SpriteRenderer>();
    if (!renderer) return;
    renderer->sprite = newSprite;
    Log("Change Sprite");
}

void ScaleOrChangeSprite::ScaleAndChangeSprite() {
    // The picture changes first, so the new one is seen scaling; without a renderer the scaling
    // still runs.
    ChangeSprite();
    Scale();
}

}  // namespace bw
