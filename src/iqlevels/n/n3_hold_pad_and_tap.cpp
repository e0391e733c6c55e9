#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"
#include "iqlevels/n/held_item.h"

namespace bw {

/// The player holds a pad with one finger and takes the prize with another.
class N3 : public LevelHost {};
BW_COMPONENT(N3);

/// Hides an object for as long as it is held.
class N3_FingerPrint : public HeldItem {
public:
    Sprite On, Off;
    Ref<Object> Hidden;

    static void Describe(Schema<N3_FingerPrint>& s) {
        s.Inherit<HeldItem>();
        s.Required("On", &N3_FingerPrint::On);
        s.Required("Off", &N3_FingerPrint::Off);
        s.Required("Hidden", &N3_FingerPrint::Hidden);
    }

private:
    void OnHold() override { Show(true); }
    void OnLift() override { Show(false); }

    void Show(bool pressed) {
        Hidden->SetActive(!pressed);
        GetComponent<SpriteRenderer>()->sprite = pressed ? On : Off;
    }
};
BW_COMPONENT(N3_FingerPrint);

/// Wins when a finger lifts on it while its guard is away.
class N3_Key : public Component {
public:
    Ref<N3> levelS;
    Ref<Object> hidden;

    static void Describe(Schema<N3_Key>& s) {
        s.Required("levelS", &N3_Key::levelS);
        s.Required("hidden", &N3_Key::hidden);
    }

    void Start() override { area_ = TouchRect(Owner(), RectForm::Unscaled); }

    void Update() override {
        const auto liftsHere = [&](const Touch& touch) {
            return touch.IsEnding() && area_.Contains(touch.world);
        };
        if (!CanPlay()) return;
        const List<Touch> touches = LevelTouches();
        for (const Touch& touch : touches) TapEffect::On(touch.world);
        if (!hidden->IsActive() && std::ranges::any_of(touches, liftsHere)) levelS->Win();
    }

private:
    Rect area_;
};
BW_COMPONENT(N3_Key);

}  // namespace bw
