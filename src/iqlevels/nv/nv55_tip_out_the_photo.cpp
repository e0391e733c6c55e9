#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "iqkit/teaser.h"
#include "iqlevels/nv/ease_to.h"
#include "iqlevels/nv/logged_hosts.h"

namespace bw {

/// The player holds a letter and turns the phone on its right side, then taps the photo that slides out.
class NV55 : public LoggedHost {
public:
    NV55() : LoggedHost({.winWait = 0.4f}) {}
};
BW_COMPONENT(NV55);

/// A tap on it wins. Its box collider is switched on when it has slid out.
class NV55_Photo : public TapItem {
public:
    Ref<Object> finalPos;
    Ref<NV55> levelController;

    NV55_Photo() : TapItem(Ripple::None) {}

    static void Describe(Schema<NV55_Photo>& s) {
        s.Inherit<TapItem>();
        s.Required("finalPos", &NV55_Photo::finalPos);
        s.Required("levelController", &NV55_Photo::levelController);
    }

    void OnLoad() override {
        if (!GetComponent<BoxCollider>()) throw Fault("a photo needs a BoxCollider");
    }

    /// Each call begins a slide of its own, from wherever the photo is; all of them end where it comes out.
    void Move() { StartSequence(Slide()); }

private:
    static constexpr float kSlideSeconds = 1;

    void OnTap() override { levelController->Win(); }

    Sequence Slide() {
        co_await EaseTo(Owner(), finalPos->Position(), kSlideSeconds);
        GetComponent<BoxCollider>()->SetEnabled(true);
    }
};
BW_COMPONENT(NV55_Photo);

/// Lets the photo out while it is held and the phone lies on its right side.
class NV55_Letter : public Component {
public:
    Ref<NV55_Photo> photo;
    bool isPressed = false;

    static void Describe(Schema<NV55_Letter>& s) { s.Required("photo", &NV55_Letter::photo); }

    void OnPointerPress(const Pointer&) override { isPressed = true; }
    void OnPointerRelease(const Pointer&) override { isPressed = false; }

    void Update() override {
        if (CanPlay() && isPressed && Input::Orientation() == DeviceOrientation::LandscapeRight)
            photo->Move();
    }
};
BW_COMPONENT(NV55_Letter);

}  // namespace bw
