// Items that answer to two fingers closing or spreading.

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "frame/effects/effect_manager.h"
#include "frame/flow/level_map.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

namespace bw {

/// A spread over it, or a pinch, plays its animation "win".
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
        if (!anim) anim = GetComponent<Animator>();
        area_ = TouchRect(Owner());
    }
    bool IsIn(Vec2 point) const { return area_.Contains(point); }

    void LateUpdate() override {
        if (!fingers_.Update()) return;
        if (fingers_.JustBegan()) canZoom_ = fingers_.BeganIn(area_);
        if (!CanPlay()) canZoom_ = false;
        if (!canZoom_) return;
        TapEffect::On(fingers_.Second().world);
        const float pixels = zoomIn ? -fingers_.SpreadPixels() : fingers_.SpreadPixels();
        if (fingers_.Moved() && pixels > 0 && pixels >= threshold) OnZoom();
    }

protected:
    /// On every frame that the fingers move while the gesture counts.
    virtual void OnZoom() {
        if (anim) anim->Play("win");
    }

private:
    TwoFingers fingers_;
    Rect area_;
    bool canZoom_ = false;
};
BW_COMPONENT(NV_ZoomableItem);

/// The same, with an event.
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
        NV_ZoomableItem::OnZoom();
        if (isCallEvent) myEvent();
    }
};
BW_COMPONENT(NL_ZoomableItemNew);

namespace {

/// Lets exactly two fingers take hold of an object and scale it, in play or not.
class PinchScaler : public Component {
public:
    void Update() override {
        const bool isPinch = fingers_.Update() && Input::Touches().Count() == 2;
        if (!isPinch || fingers_.JustBegan()) target_ = nullptr;
        if (!isPinch) return;
        // Two fingers on one spot give nothing to measure against, and would scale a thing away for good.
        constexpr float kLeastGap = 0.2f;
        const float gap = std::max(fingers_.Gap(), kLeastGap);
        if (target_) return Scale(*target_, firstScale_, gap / firstGap_);
        target_ = Take(fingers_.Middle());
        firstGap_ = gap;
        if (target_) firstScale_ = target_->LocalScale();
    }

protected:
    /// What fingers on both sides of this point take hold of, if anything.
    virtual Ref<Object> Take(Vec2 middle) = 0;
    /// `ratio` is the fingers' gap over that at which they took hold.
    virtual void Scale(Object& target, Vec2 firstScale, float ratio) = 0;

private:
    TwoFingers fingers_;
    Ref<Object> target_;
    Vec2 firstScale_;
    float firstGap_ = 0;
};

/// Is scaled itself, by at most 1 in a gesture, until it has the size that solves the puzzle.
class PinchGoal : public PinchScaler {
protected:
    virtual bool IsGoal(float scale) const = 0;
    virtual void OnGoal() = 0;

private:
    Ref<Object> Take(Vec2 middle) override {
        constexpr float kReach = 1;
        return Distance(middle, Position()) < kReach ? &Owner() : nullptr;
    }
    void Scale(Object& target, Vec2 firstScale, float ratio) override {
        constexpr float kLeastScale = 0.05f;  // Below zero it would grow again, upside down.
        const float scale = std::max(firstScale.x + Clamp(ratio - 1, -1.f, 1.f), kLeastScale);
        target.SetLocalScale(scale);
        if (!IsGoal(scale)) return;
        SetEnabled(false);
        EffectManager::Instance->PlayFireWork();
        FinishMark::Instance->SetUp();
        OnGoal();
    }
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
    void OnGoal() override { callback(); }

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

/// Lets two fingers scale whatever collider of the level lies between them.
class ZoomHandler : public PinchScaler {
    Ref<Object> Take(Vec2 middle) override {
        constexpr Vec2 kProbe{0.25f, 0.25f};
        const List<Ref<Collider>> found = Physics::OverlapBoxAll(middle, kProbe);
        return found.empty() ? nullptr : &found[0]->Owner();
    }
    void Scale(Object& target, Vec2 firstScale, float ratio) override {
        target.SetLocalScale(firstScale * ratio);
    }
};
BW_COMPONENT(ZoomHandler);

}  // namespace bw
