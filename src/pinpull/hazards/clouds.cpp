// What a cloud does to a character follows from the tag of its particles.

#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "frame/menus/setting_panel.h"
#include "pinpull/hazards/prey.h"
#include "pinpull/pools/rock_spawner.h"

namespace bw {
namespace {

constexpr float kScatter = 0.1f;
constexpr float kSparkleChance = 0.3f;

/// A puff of pooled particles, let go at the start.
class Cloud : public Component {
public:
    int amount = 10;
    float gravity = 1;  ///< Below 0 it rises.

    static void Describe(Schema<Cloud>& s) {
        s.Optional("amount", &Cloud::amount).Range(1, 100);
        s.Optional("gravity", &Cloud::gravity);
    }

protected:
    Ref<Rigidbody> Release(RockSpawner::Type type) const {
        const Ref<Object> particle = RockSpawner::Instance->Get(type);
        particle->SetPosition(Position() + Random().InsideUnitCircle() * kScatter);
        particle->SetActive(true);
        const Ref<Rigidbody> body = particle->GetComponent<Rigidbody>();
        body->SetGravityScale(gravity);
        return body;
    }
};

/// Some particles carry an ornament, unless the graphics are set low.
class CloudParticle : public Component {
public:
    Ref<Object> ps;

    static void Describe(Schema<CloudParticle>& s) { s.Optional("ps", &CloudParticle::ps); }

    /// Whether it carries one is settled once for the pooled particle, and kept through all its uses.
    void Start() override {
        hasOrnament_ = CosmeticRandom().Value() < kSparkleChance;
        SettingPanel::onChangedListener->Add(this, [this] { OnChanged(); });
        OnChanged();
    }

    void OnEnable() override { OnChanged(); }

private:
    void OnChanged() {
        if (ps) ps->SetActive(hasOrnament_ && !SettingPanel::IsLowSettings());
    }

    bool hasOrnament_ = false;
};

class ToxicParticle : public CloudParticle {};

/// Gas that stays deadly however many it has killed.
class ToxicCloud : public Cloud {
public:
    float drag = 8;

    static void Describe(Schema<ToxicCloud>& s) {
        s.Inherit<Cloud>();
        s.Optional("drag", &ToxicCloud::drag).Min(0);
    }

    void Start() override { Gen(); }

    void Gen() {
        for (int i = 0; i < amount; ++i) Release(RockSpawner::kToxicParticle)->SetDrag(drag);
    }
};

class FrostCloud;

class FrostParticle : public CloudParticle {
public:
    Ref<SpriteRenderer> sr;
    Ref<CircleCollider> cc;
    Ref<FrostCloud> frostCloud;

    static void Describe(Schema<FrostParticle>& s) {
        s.Inherit<CloudParticle>();
        s.Required("sr", &FrostParticle::sr);
        s.Required("cc", &FrostParticle::cc);
    }

    void OnCollisionEnter(const Collision& collision) override;

    void Hide() {
        if (!cc->IsEnabled() || !IsLive()) return;
        cc->SetEnabled(false);
        StartSequence(DoHide());
    }

private:
    /// The pool gives it its colour and its collider back.
    Sequence DoHide() {
        // The picture trails the fading colour by one frame, so the first frame still shows it whole.
        Color fading = sr->color;
        while (sr->color.a > 0) {
            sr->color = fading;
            fading.a -= Time::kPhysicsStep;
            co_await NextFrame();
        }
        Owner().SetActive(false);
    }
};

/// Cold that is spent on the first one it touches.
class FrostCloud : public Cloud {
public:
    void Start() override { Gen(); }

    void Gen() {
        for (int i = 0; i < amount; ++i) {
            particles_.push_back(Release(RockSpawner::kFrostParticle)->GetComponent<FrostParticle>());
            particles_.back()->frostCloud = this;
        }
    }

    void DeactiveAll() {
        for (const Ref<FrostParticle>& particle : std::exchange(particles_, {})) particle->Hide();
    }

private:
    List<Ref<FrostParticle>> particles_;
};

void FrostParticle::OnCollisionEnter(const Collision& collision) {
    if (frostCloud && IsPrey(collision.Other())) frostCloud->DeactiveAll();
}

}  // namespace

BW_COMPONENT(ToxicCloud);
BW_COMPONENT(ToxicParticle);
BW_COMPONENT(FrostCloud);
BW_COMPONENT(FrostParticle);

}  // namespace bw
