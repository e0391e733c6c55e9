/*
 * Runs each dip as a sequence of two fades over one image, which is switched off again at the end.
 */
#include "frame/view/black_screen_effect.h"

#include "engine/ui/image.h"

namespace bw {

BW_COMPONENT(BlackScreenEffect);

void BlackScreenEffect::Describe(Schema<BlackScreenEffect>& s) {
    s.Optional("im", &BlackScreenEffect::im);
    s.Method("On", &BlackScreenEffect::On);
}

void BlackScreenEffect::Start() {
    if (!instance) instance = this;
    // The image may be inactive until the first dip, so hidden ones are searched too.
    if (!im) im = Owner().GetComponentInChildren<Image>(Hidden::Include);
}

void BlackScreenEffect::On(float time) {
    StartSequence(DoDip(time));
}

Sequence BlackScreenEffect::DoDip(float time) {
    im->color = kClear;
    im->Owner().SetActive(true);
    co_await DoFadeTo(1, time / 2);
    co_await DoFadeTo(0, time / 2);
    im->Owner().SetActive(false);
}

Sequence BlackScreenEffect::DoFadeTo(float alpha, float time) {
    for (float t = 0; t < time; t += Time::Delta()) {
        // Blends from the current alpha, not the starting one, so the steps are not even. The loop
        // can stop short of the target, which is why the exact value is set after it.
        im->color.a = Lerp(im->color.a, alpha, t / time);
        co_await NextFrame();
    }
    im->color.a = alpha;
}

}  // namespace bw
