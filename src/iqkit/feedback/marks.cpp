/*
 * Puts a mark at a point in the world and sets off its animation. The static calls reach the
 * scene's object through `instance`, so that object must have been created before them. The stamps
 * also take themselves away: showing one books its closing.
 */
#include "iqkit/feedback/marks.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "iqkit/host/game_manager.h"

namespace bw {

BW_COMPONENT(TapEffect);
BW_COMPONENT(WrongEffect);
BW_COMPONENT(RightChoiceEffect);
BW_COMPONENT(FinishMark);
BW_COMPONENT(WrongMask);

void TapEffect::Describe(Schema<TapEffect>& s) {
    s.Required("eff", &TapEffect::eff);
}

void TapEffect::OnCreate() {
    // The first one created keeps the place and later ones leave it alone, whereas for the stamps
    // the last one created wins.
    if (!instance) instance = this;
}

void TapEffect::On(Vec2 point) {
    Object& ripple = *instance->eff;
    // Switching it off first makes a tap during a running ripple start the animation again, at the
    // new point.
    ripple.SetActive(false);
    ripple.SetPosition(point);
    ripple.SetActive(true);
}

void TapEffect::Update() {
    if (Input::PointerPressed() && CanPlay()) On(Input::PointerWorld());
}

void TapEffect::SetRippleShown(bool shown) {
    eff->SetActive(false);  // Or the last level's ripple would play again.
    Owner().SetActive(shown);
}

void WrongEffect::OnCreate() {
    if (!instance) instance = this;
}

void WrongEffect::On(Vec2 point) {
    instance->SetPosition(point);
    instance->Owner().GetComponentInChildren<Animator>()->Play("wrongEffect");
}

void RightChoiceEffect::Describe(Schema<RightChoiceEffect>& s) {
    s.Method("RightOff", &RightChoiceEffect::RightOff);
}

void RightChoiceEffect::OnCreate() {
    if (!instance) instance = this;
}

// Without an animator it only moves: the effect is optional scenery.
void RightChoiceEffect::RightOn(Vec2 point) {
    SetPosition(point);
    if (const Ref<Animator> anim = GetComponent<Animator>()) anim->Play("win");
}

void RightChoiceEffect::RightOff() {
    if (const Ref<Animator> anim = GetComponent<Animator>()) anim->Play("idle");
}

void Stamp::Describe(Schema<Stamp>& s) {
    s.Method("Hide", &Stamp::Hide);
    s.Method("Deactive", &Stamp::Deactive);
}

void Stamp::SetUp(Vec2 point) {
    constexpr float kShownSeconds = 1;
    SetPosition(point);
    Owner().SetActive(true);
    CallLater("Hide", kShownSeconds);
}

void Stamp::Hide() {
    // This only starts the closing; the object stays active until that animation calls `Deactive`,
    // so the mark is seen slightly longer than `kShownSeconds`.
    GetComponent<Animator>()->SetTrigger("Close");
}

}  // namespace bw
