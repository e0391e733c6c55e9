/*
 * Animates local scale in sequences that step once a frame, built mostly on one shared approach
 * that closes a fixed share of the gap.
 */
#include "iqkit/motion/springs.h"

namespace bw::Springs {
namespace {

constexpr float kSettled = 0.02f;

/// Covers `share` of the remaining way on each frame, until the width is within `slack` of the target's.
Sequence Approach(Ref<Object> object, Vec2 target, float share, float slack) {
    // Only the width decides the end. With a share of 0.4 the gap shrinks to 0.6 of itself, so
    // from 1 to 0 it takes 8 frames to come within 0.02.
    while (std::abs(object->LocalScale().x - target.x) > slack) {
        object->SetLocalScale(Lerp(object->LocalScale(), target, share));
        co_await NextFrame();
    }
}

}  // namespace

Sequence PopUp(Ref<Object> object, Vec2 rest, float slack) {
    constexpr float kLongestWait = 0.3f;
    constexpr float kOvershoot = 0.15f;
    // Zero before the wait keeps the object unseen until its turn.
    object->SetLocalScale(0);
    co_await Seconds(Random().Range(0.f, kLongestWait));
    co_await Approach(object, rest + kOvershoot, 0.4f, slack);
    co_await Approach(object, Vec2(rest.x), 0.5f, kSettled);
    object->SetLocalScale(rest.x);
}

Sequence Wobble(Ref<Object> object, float rest) {
    constexpr int kFrames = 28;
    // A full wave takes 14 frames, so 28 frames make two.
    constexpr float kStep = kPi / 7;
    constexpr float kSwell = 0.0625f;
    for (int frame = 0; frame < kFrames; ++frame) {
        object->SetLocalScale(rest + kSwell * std::sin(static_cast<float>(frame) * kStep));
        co_await NextFrame();
    }
}

Sequence Shrink(Ref<Object> object) {
    co_await Approach(object, {}, 0.4f, kSettled);
    object->SetActive(false);
}

}  // namespace bw::Springs
