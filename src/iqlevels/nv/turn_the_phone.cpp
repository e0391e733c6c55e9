// Levels that are won as soon as the phone is held the right way.

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

namespace {

constexpr Protocol kProtocol{.winWait = 0.4f};

bool IsHeld(DeviceOrientation orientation) {
    return CanPlay() && Input::Orientation() == orientation;
}

}  // namespace

/// The player turns the phone on its right side.
class NV54 : public LevelHost {
public:
    NV54() : LevelHost(kProtocol) {}

    void Update() override {
        if (!IsHeld(DeviceOrientation::LandscapeRight)) return;
        Log("Win");
        Win();
    }
};
BW_COMPONENT(NV54);

/// The player turns the phone upside down.
class Nv93 : public PatientHost {
public:
    Nv93() : PatientHost(kProtocol) {}

    void Update() override {
        if (HasWon() || !IsHeld(DeviceOrientation::PortraitUpsideDown)) return;
        Log("Win");
        Win();
    }
};
BW_COMPONENT(Nv93);

/// The player turns the phone upside down, which changes the picture of a vessel.
class Nv70 : public Nv93 {
public:
    Ref<SpriteRenderer> vase;
    Sprite vasespr;

    static void Describe(Schema<Nv70>& s) {
        s.Inherit<LevelHost>();
        s.Required("vase", &Nv70::vase);
        s.Required("vasespr", &Nv70::vasespr);
    }

    Sequence WinIE() override {
        constexpr float kPourSeconds = 0.2f;
        vase->sprite = vasespr;
        co_await Seconds(kPourSeconds);
        co_await LevelHost::WinIE();
    }
};
BW_COMPONENT(Nv70);

/// A decoy that lies where it is dropped.
class NV70_MoveObj : public DragItem {};
BW_COMPONENT(NV70_MoveObj);

}  // namespace bw
