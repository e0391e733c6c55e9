#include "iqkit/motion/move.h"

namespace bw::Move {
namespace {

/// Each frame covers a growing share of the way that is left.
Sequence EaseOut(Ref<Object> object, void (Object::*set)(Vec2), Vec2 value, Vec2 des, float time,
                 bool visibleState) {
    for (float elapsed = 0; elapsed < time; elapsed += Time::Delta()) {
        value = Lerp(value, des, elapsed / time);
        (*object.*set)(value);
        co_await EndOfFrame();
    }
    (*object.*set)(des);
    object->SetActive(visibleState);
}

}  // namespace

// It covers the way by the seconds themselves, whatever its time: a short glide goes part of the way and then
// jumps, a long one arrives after a second and rests there until its time is over.
Sequence MoveObjectOverSecond(Ref<Object> object, Vec2 des, float time, bool visibleState) {
    const Vec2 start = object->Position();
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::Delta();
        object->SetPosition(Lerp(start, des, Clamp(elapsed, 0.f, 1.f)));
        co_await EndOfFrame();
    }
    object->SetPosition(des);
    object->SetActive(visibleState);
}

Sequence MoveObjectOverSecond(Ref<Object> object, Vec2 des, float time, bool visibleState,
                              Ref<Object> parent) {
    co_await EaseOut(object, &Object::SetPosition, object->Position(), des, time, visibleState);
    // Without a parent it stays where it is in the tree: at the top of the scene it would outlive its level.
    if (parent) object->SetParent(parent);
}

Sequence MoveObjectOverSecondAndGetChild(Ref<Object> object, Vec2 des, float time, bool visibleState,
                                         Ref<Object> child) {
    co_await EaseOut(object, &Object::SetPosition, object->Position(), des, time, visibleState);
    child->SetParent(object);
}

Sequence ScaleOverSecond(Ref<Object> object, Vec2 des, float time, bool visibleState) {
    return EaseOut(object, &Object::SetLocalScale, object->LocalScale(), des, time, visibleState);
}

Sequence MoveObjectOverSecondLocalPosition(Ref<Object> object, Vec2 des, float time) {
    constexpr float kArrived = 0.3f;
    object->SetActive(true);
    for (float elapsed = 0; elapsed < time && Distance(object->LocalPosition(), des) > kArrived;) {
        elapsed += Time::Delta();
        object->SetLocalPosition(Lerp(object->LocalPosition(), des, elapsed / time));
        co_await NextFrame();
    }
    object->SetLocalPosition(des);
}

}  // namespace bw::Move
