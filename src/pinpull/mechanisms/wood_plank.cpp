/*
 * Lava that touches the wood starts a one-way burn: an effect, a short catch, a fade of the
 * picture, then ashes and a hidden object. The plank and the door share this behaviour and differ
 * only in type.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "frame/effects/effect_manager.h"
#include "pinpull/layers.h"

namespace bw {
namespace {

constexpr float kCatchSeconds = 0.3f;
// Taken off per frame, not per second: an opaque picture is gone after about 20 frames.
constexpr float kFadePerFrame = 0.05f;

/// Wood that holds anything but lava.
class WoodPlank : public Component {
public:
    Ref<SpriteRenderer> sr;  ///< By default the first one on or below the object.

    static void Describe(Schema<WoodPlank>& s) { s.Optional("sr", &WoodPlank::sr); }

    void OnLoad() override {
        if (!sr) sr = Owner().GetComponentInChildren<SpriteRenderer>();
        if (!sr) throw Fault("there is no picture to burn");
    }

    void OnCollisionEnter(const Collision& collision) override {
        // The flag is never cleared, so later lava contacts do not start a second burn.
        if (!isDead_ && collision.Other().Layer() == Layers::kLava) StartSequence(DoBurnt());
    }

private:
    Sequence DoBurnt() {
        isDead_ = true;
        EffectManager::Instance->Get(kEffectBurning)->Active(*sr);
        co_await Seconds(kCatchSeconds);
        while ((sr->color.a -= kFadePerFrame) > 0) co_await NextFrame();
        EffectManager::Instance->Get(kEffectAshes)->Active(*sr);
        Owner().SetActive(false);
    }

    bool isDead_ = false;
};

/// The same across a passage.
class BurningDoor : public WoodPlank {};

}  // namespace

BW_COMPONENT(WoodPlank);
BW_COMPONENT(BurningDoor);

}  // namespace bw
