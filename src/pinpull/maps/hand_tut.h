#pragma once

#include "engine/gameplay.h"

namespace bw {

/// The one hand that points at the next move. Its object's origin is the fingertip.
class HandTut : public Component {
public:
    static inline Ref<HandTut> Instance;

    void Start() override;
    void Update() override;

    void SetUp(Vec2 pos);
    void Hide();
};

/// A hand that shows a swipe over and over: it grows in at `a`, glides to `b` and shrinks away. All three
/// share a parent.
class HandMove : public Component {
public:
    static constexpr float kUsualDelay = 0.5f;

    Ref<Object> a;
    Ref<Object> b;
    float delay = kUsualDelay;   ///< Seconds before it first grows in.
    float delay2 = kUsualDelay;  ///< Seconds of its first rest at `b`.

    static void Describe(Schema<HandMove>& s);
    void Start() override { Rewind(); }
    void Update() override;

private:
    void Rewind();
    void ScaleTowards(float scale);
};

}  // namespace bw
