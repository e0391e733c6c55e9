// Things that turn with a single finger, wherever on the level it is.

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

namespace bw {
namespace {

/// Logs its turn as three angles about x, y and z, each from 0 to 360.
void LogTurn(float angle) {
    float z = std::fmod(angle, 360.f);
    if (z < 0) z += 360;
    Log("(0.0, 0.0, {:.1f})", z);
}

class TurningItem : public Component {
public:
    void Start() override { startVector_ = -Position(); }

    void Update() override {
        if (!CanPlay() || Input::Touches().Count() != 1) {
            wasTouched_ = false;
            return;
        }
        const Touch& touch = Input::Touches()[0];
        if (touch.phase == TouchPhase::Began) isOnLevel_ = BeginsInLevel(touch);
        if (isOnLevel_) OnTouch(touch, !wasTouched_ || touch.phase == TouchPhase::Began);
        wasTouched_ = true;
    }

protected:
    /// Turns it towards the point, by a quarter turn at most. At rest it points at the middle of the view.
    void AimAt(Vec2 point) {
        constexpr float kLimit = 90;
        const float angle = std::min(AngleBetween(startVector_, point - Position()), kLimit);
        Owner().SetLocalAngle(point.x > Position().x ? -angle : angle);
    }

private:
    virtual void OnTouch(const Touch& touch, bool isNew) = 0;

    Vec2 startVector_;
    bool isOnLevel_ = false;  ///< The touch is no press of a button on the HUD.
    bool wasTouched_ = false;
};

}  // namespace

/// The ball that the arrow shoots.
class NV44_Ball : public Component {
public:
    Ref<Rigidbody> body;
    float speed = 0;  ///< World units a second.

    static void Describe(Schema<NV44_Ball>& s) {
        s.Required("body", &NV44_Ball::body);
        s.Required("speed", &NV44_Ball::speed).Min(0);
    }
    void Shot(Vec2 direction) { body->SetVelocity(direction * speed); }
};
BW_COMPONENT(NV44_Ball);

/// Aim it with a finger above it, and shoot by lifting a finger on the ball.
class NV44_Arrow : public TurningItem {
public:
    Ref<NV44_Ball> ball;

    static void Describe(Schema<NV44_Arrow>& s) { s.Required("ball", &NV44_Arrow::ball); }

private:
    void OnTouch(const Touch& touch, bool) override {
        if (!TouchRect(ball->Owner()).Contains(touch.world)) {
            if (touch.world.y > Position().y) AimAt(touch.world);
        } else if (touch.IsEnding()) {
            ball->Shot(Owner().Up());
            Owner().SetActive(false);
        }
    }
};
BW_COMPONENT(NV44_Arrow);

/// A target, which tips over at the first touch.
class NV44_Item : public Component {
public:
    bool didOK = false;

    void OnCollisionEnter(const Collision&) override { TipOver("Hmm"); }
    void OnTriggerEnter(Collider&) override { TipOver("Hmzdsm"); }

private:
    void TipOver(const char* note) {
        constexpr int kLeastTip = 80, kMostTip = 92;
        if (std::exchange(didOK, true)) return;
        Log("{}", note);
        const auto angle = static_cast<float>(Random().Range(kLeastTip, kMostTip + 1));
        const bool toTheLeft = Random().Range(0, 5) < 2;
        Owner().SetAngle(toTheLeft ? angle : -angle);
    }
};
BW_COMPONENT(NV44_Item);

/// Wins once all the targets are down.
class NV44 : public Component {
public:
    Ref<N12> levelS;
    List<Ref<NV44_Item>> listItem;

    static void Describe(Schema<NV44>& s) {
        s.Required("levelS", &NV44::levelS);
        s.Required("listItem", &NV44::listItem);
    }

    void Update() override {
        if (CanPlay() && std::ranges::all_of(listItem, [](const auto& item) { return item->didOK; }))
            levelS->Win();
    }
};
BW_COMPONENT(NV44);

/// A needle that points at the finger. The level judges where it points.
class NV69_ItemRotateToWin : public TurningItem {
    void OnTouch(const Touch& touch, bool) override {
        AimAt(touch.world);
        LogTurn(Owner().LocalAngle());
    }
};
BW_COMPONENT(NV69_ItemRotateToWin);

/// Turns on from where it stands, as far as the finger goes round it. The level judges where it points.
class NV162_MinuteHand : public TurningItem {
    void OnTouch(const Touch& touch, bool isNew) override {
        const float bearing = AngleOf(touch.world - Position());
        if (isNew) offset_ = bearing - Owner().LocalAngle();
        Owner().SetLocalAngle(bearing - offset_);
        LogTurn(Owner().LocalAngle());
    }

    float offset_ = 0;
};
BW_COMPONENT(NV162_MinuteHand);

}  // namespace bw
