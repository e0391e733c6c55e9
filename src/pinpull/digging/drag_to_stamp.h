#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/content/decode.h"
#include "engine/gameplay.h"
#include "engine/physics/dig_mask.h"
#include "pinpull/sound_throttle.h"

namespace bw {

class ParticleSystem;

/// The spade: while a TouchZone is held, it cuts the finger's way out of every DigMask.
class DragToStamp : public Component {
public:
    static inline Ref<DragToStamp> Instance;

    LayerMask Layers;
    Vec2 Size{1, 1};      ///< A tunnel's width, and the least length of a stamp.
    float Stretch = 1;    ///< Multiplies the length of a drag.
    float Hardness = 1;   ///< The share of a stamp's width that it cuts; a soft one leaves its rim standing.
    float Delay = 0.25f;  ///< Seconds between two stamps of a held finger.

    static void Describe(Schema<DragToStamp>& s);
    void OnCreate() override { Instance = this; }
    void Update() override;

    // All in the world. The last two are turned like the last drag.
    void Stamp(Vec2 from, Vec2 to);
    void Stamp(Vec2 pos, float radius);
    /// `size` is half the hole's.
    void StampRect(Vec2 pos, Vec2 size);

private:
    void DigTo(Vec2 point);
    bool Cut(Vec2 centre, Vec2 size, StampShape shape) const;

    Vec2 lastPosition_;
    float lastAngle_ = 0;
    float cooldown_ = 0;
    bool down_ = false;
};

}  // namespace bw
