// Items that answer to two fingers closing or spreading.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/level_map.h"
#include "iqkit/teaser.h"

namespace bw {

/// A spread over it, or a pinch, plays its animation "win", on every frame that the fingers move while the
/// gesture counts. It reads the first two fingers as they come, and measures from the second's landing.
class NV_ZoomableItem : public Component {
public:
    bool zoomIn = false;  ///< It wants a pinch.
    float threshold = 1;  ///< Pixels.
    Ref<Animator> anim;   ///< Default: its own.

    static void Describe(Schema<NV_ZoomableItem>& s) {
        s.Optional("zoomIn", &NV_ZoomableItem::zoomIn);
        s.Optional("threshold", &NV_ZoomableItem::threshold).Min(0);
        s.Optional("anim", &NV_ZoomableItem::anim);
    }
    void Start() override {
        canZoom_ = false;
        if (!anim) anim = GetComponent<Animator>();
        if (GetComponent<BoxCollider>()) {
            area_ = TouchRect(Owner());
        } else {
            LogError("Loi o day nay.");
        }
    }
    bool IsIn(Vec2 point) const { return area_.Contains(point); }

    void LateUpdate() override {
        const List<Touch>& touches = Input::Touches();
        if (touches.empty() || !CanPlay()) {
            canZoom_ = false;
            return;
        }
        if (touches.Count() == 1) {
            if (touches[0].phase == TouchPhase::Began && IsIn(touches[0].world)) canZoom_ = true;
            return;
        }
        const Touch& first = touches[0];
        const Touch& second = touches[1];
        // Either landing counts while the first finger is on it, so a second finger may land anywhere.
        if (IsIn(first.world) && first.phase == TouchPhase::Began) canZoom_ = true;
        TapEffect::On(first.world);
        if (IsIn(first.world) && second.phase == TouchPhase::Began) canZoom_ = true;
        TapEffect::On(second.world);
        if (second.phase == TouchPhase::Began) firstDistance_ = Distance(first.screen, second.screen);

        const bool moved = first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved;
        if (!canZoom_ || !moved) return;
        const float grown = Distance(first.screen, second.screen) - firstDistance_;
        const float pixels = zoomIn ? -grown : grown;
        if (pixels > 0 && pixels >= threshold) OnZoom();
    }

protected:
    virtual void OnZoom() {
        if (anim) anim->Play("win");
    }

private:
    Rect area_;
    float firstDistance_ = 0;
    bool canZoom_ = false;
};
BW_COMPONENT(NV_ZoomableItem);

/// The same, with an event that comes with the animation: an item without an animator raises none.
class NL_ZoomableItemNew : public NV_ZoomableItem {
public:
    bool isCallEvent = false;
    Event<> myEvent;

    static void Describe(Schema<NL_ZoomableItemNew>& s) {
        s.Inherit<NV_ZoomableItem>();
        s.Optional("isCallEvent", &NL_ZoomableItemNew::isCallEvent);
        s.Optional("myEvent", &NL_ZoomableItemNew::myEvent);
    }

private:
    void OnZoom() override {
        if (!anim) return;
        anim->Play("win");
        if (isCallEvent) myEvent();
    }
};
BW_COMPONENT(NL_ZoomableItemNew);

namespace {

/// Exactly two fingers (the first two touches) near the object scale it, in play or not, by the share that
/// their gap has changed since either of them last landed, at most 1 either way in a gesture.
class PinchGoal : public Component {
public:
    void Update() override {
        if (!active_) return;
        const List<Touch>& touches = Input::Touches();
        if (touches.Count() != 2) {
            isLock_ = false;
            return;
        }
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        if (!isLock_) {
            constexpr float kReach = 1;
            if (Distance((a.world + b.world) / 2.f, Position()) >= kReach) return;
            isLock_ = true;
        }
        const float dist = Distance(a.world, b.world);
        // Fingers that slid onto it from beside it, or landed on one spot, have no gap to measure against:
        // divided by nothing it would jump by the whole step. They measure from where they took hold.
        if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began || defaultDist_ <= 0) {
            defaultDist_ = dist;
            defaultS_ = Owner().LocalScale().x;
        }
        if (defaultDist_ <= 0) return;
        const float scale = defaultS_ + Clamp(dist / defaultDist_ - 1, -1.f, 1.f);
        Owner().SetLocalScale(scale);
        if (!IsGoal(scale)) return;
        active_ = false;
        OnGoal();
    }

protected:
    virtual bool IsGoal(float scale) const = 0;
    virtual void OnGoal() = 0;

private:
    bool active_ = true;
    bool isLock_ = false;
    float defaultDist_ = 0;
    float defaultS_ = 1;
};

}  // namespace

/// Raises its event when it has been scaled past `targetScale`, from whichever side it began.
class PinchHandler : public PinchGoal {
public:
    float targetScale = 1;
    Event<> callback;

    static void Describe(Schema<PinchHandler>& s) {
        s.Optional("targetScale", &PinchHandler::targetScale).Min(0);
        s.Optional("callback", &PinchHandler::callback);
    }
    void Start() override { isGreaterThan_ = Owner().LocalScale().x < targetScale; }

private:
    bool IsGoal(float scale) const override {
        return isGreaterThan_ ? scale > targetScale : scale < targetScale;
    }
    void OnGoal() override {
        EffectManager::Instance->PlayFireWork();
        FinishMark::Instance->SetUp();
        callback();
    }

    bool isGreaterThan_ = false;
};
BW_COMPONENT(PinchHandler);

/// Pinched small, it slips from where it was stuck and falls, which wins.
class PinDownZoom : public PinchGoal {
public:
    Event<> onWin;  ///< The level's own flourish, when it has landed.

    static void Describe(Schema<PinDownZoom>& s) { s.Optional("onWin", &PinDownZoom::onWin); }

private:
    static constexpr float kSlipScale = 0.4f;
    static constexpr float kFloor = -4.46f;  ///< Local y.
    static constexpr float kFallPerFrame = 0.1f;

    bool IsGoal(float scale) const override { return scale < kSlipScale; }
    void OnGoal() override { StartSequence(Fall()); }

    Sequence Fall() {
        EffectManager::Instance->PlayFireWork();
        FinishMark::Instance->SetUp();
        co_await Seconds(0.4f);
        while (Owner().LocalPosition().y > kFloor) {
            Owner().SetLocalPosition(Owner().LocalPosition() - Vec2{0, kFallPerFrame});
            co_await NextFrame();
        }
        onWin();
        co_await Seconds(0.8f);
        CurrentMap()->Check();
    }
};
BW_COMPONENT(PinDownZoom);

/// Lets exactly two fingers (the first two touches) scale whatever collider of the level lay between them
/// when they took hold, in play or not, by the share that their gap has changed since.
class ZoomHandler : public Component {
public:
    void Update() override {
        const List<Touch>& touches = Input::Touches();
        if (touches.Count() != 2) {
            target_ = nullptr;
            return;
        }
        const Vec2 a = touches[0].world;
        const Vec2 b = touches[1].world;
        if (target_) return target_->SetLocalScale(targetScale_ * (Distance(a, b) / firstDist_));
        // Fingers on one spot give nothing to measure against: the thing would be scaled without end.
        if (Distance(a, b) <= 0) return;
        constexpr Vec2 kProbe{0.25f, 0.25f};
        const List<Ref<Collider>> found = Physics::OverlapBoxAll((a + b) / 2.f, kProbe);
        if (found.empty()) return;
        firstDist_ = Distance(a, b);
        target_ = &found[0]->Owner();
        targetScale_ = target_->LocalScale();
    }

private:
    Ref<Object> target_;
    Vec2 targetScale_;
    float firstDist_ = 0;
};
BW_COMPONENT(ZoomHandler);

}  // namespace bw
