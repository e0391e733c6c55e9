// What these do to a character follows from their tags; here are only their motion and their sound.

#include "engine/gameplay.h"
#include "engine/physics/physics.h"
#include "pinpull/landing_sound.h"

namespace bw {
namespace {

class Saw : public Component {
public:
    float vel = 10;  ///< Degrees per frame.

    static void Describe(Schema<Saw>& s) { s.Optional("vel", &Saw::vel); }
    void Update() override { Owner().Rotate(vel); }
};

class Weight : public Component {
public:
    LandingSound landing;

    static void Describe(Schema<Weight>& s) { s.Required("landing", &Weight::landing); }

    void OnCollisionEnter(const Collision& collision) override { landing.CheckGround(collision); }
};

}  // namespace

BW_COMPONENT(Saw);
BW_COMPONENT(Weight);

}  // namespace bw
