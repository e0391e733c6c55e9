#pragma once

#include <functional>

#include "engine/content/decode.h"
#include "engine/gameplay.h"

namespace bw {

class ParticleSystem;
class TrailRenderer;

/// The swipe that cuts ropes, with its trail. A level with ropes holds one.
class SliceController : public Component {
public:
    static inline Ref<SliceController> Instance;

    Ref<Object> pointer;  ///< Follows the finger.
    Ref<TrailRenderer> tr;
    LayerMask mask;
    bool canSlice = true;
    Event<> callback;

    static void Describe(Schema<SliceController>& s);
    void Start() override { Instance = this; }
    void Update() override;

    void Active() { Owner().SetActive(true); }
    void Deactive();
    /// Called at the next cut only.
    void RegisterSliceEvent(std::function<void()> act) { act_ = std::move(act); }
    void OnSlice();

private:
    void Cut(Vec2 from, Vec2 to);

    std::function<void()> act_;
    Vec2 lastPos_;
    float timer_ = 0;  ///< Until the trail shows, so that a tap leaves none.
};

namespace TrainRendererExtensions {

/// Makes a trail forget its way, by letting it last no time for one frame, which `host` waits out.
void Reset(TrailRenderer& trail, Component& host);

}  // namespace TrainRendererExtensions
}  // namespace bw
