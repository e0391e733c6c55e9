/*
 * Shows a pack of hints that pops up at a point and flies to a fixed destination. `EffectOn` looks
 * up the number of hints for a pack, and `EffectOn2` takes the number from the caller; both choose
 * the picture from the same table. Two sequences then run side by side on the holder: one moves
 * it, the other scales, shows and finally hides it. Only the display is handled here; no hint is
 * credited.
 */
#include "frame/effects/hint_add_effect.h"

#include "engine/render/text_drawable.h"

namespace bw {
namespace {

constexpr int kTextOrder = 13;
// Equals `kPopSeconds` plus `kLingerSeconds`, so the pack vanishes as it arrives. Change the three
// together.
constexpr float kFlightSeconds = 1.5f;
constexpr float kStartScale = 0.3f;
constexpr float kFullScale = 1.2f;
constexpr float kPopSeconds = 1;
constexpr float kLingerSeconds = 0.5f;

struct Pack {
    int picture;
    int hints;
};

// Value 3 gives picture 2 and 25 hints; the first two packs share picture 0. A value outside the
// table, a negative one included since it turns into a huge index, gives 1 hint and picture -1.
Pack PackOf(NumberHintEffect num) {
    constexpr Pack kPacks[] = {{0, 1}, {0, 5}, {1, 12}, {2, 25}, {3, 40}, {4, 70}, {5, 115}};
    const auto index = static_cast<size_t>(num);
    return index < std::size(kPacks) ? kPacks[index] : Pack{-1, 1};
}

}  // namespace

BW_COMPONENT(HintAddEffect);
BW_COMPONENT(ButtonShop);

void HintAddEffect::Describe(Schema<HintAddEffect>& s) {
    s.Required("countText", &HintAddEffect::countText);
    s.Required("hintIconHolder", &HintAddEffect::hintIconHolder);
    s.Required("desP", &HintAddEffect::desP);
    s.Required("listPack", &HintAddEffect::listPack).Count(kPackPictures);
}

void HintAddEffect::OnCreate() {
    if (!instance) instance = this;
    countText->sortingOrder = kTextOrder;
}

void HintAddEffect::EffectOn(Vec2 startPoint, NumberHintEffect num) {
    EffectOn2(startPoint, num, PackOf(num).hints);
}

void HintAddEffect::EffectOn2(Vec2 startPoint, NumberHintEffect num, int reward) {
    // Shows one picture and hides the rest; -1 matches none, so an unknown pack flies without a
    // picture.
    for (int i = 0; i < listPack.Count(); ++i) listPack[i]->SetActive(i == PackOf(num).picture);
    countText->text = "+" + std::to_string(reward);
    SetPosition(startPoint);
    // The holder still stands where the last flight ended, so it is brought back to the start
    // before `Fly` reads its position.
    hintIconHolder->SetLocalPosition({});
    // The destination is read once, so a target that moves later is not followed.
    StartSequence(Fly(desP->Position()));
    StartSequence(Pop());
}

Sequence HintAddEffect::Fly(Vec2 destination) {
    const Vec2 start = hintIconHolder->Position();
    for (float elapsed = 0; elapsed < kFlightSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        hintIconHolder->SetPosition(Lerp(start, destination, elapsed / kFlightSeconds));
    }
}

Sequence HintAddEffect::Pop() {
    float scale = kStartScale;
    hintIconHolder->SetLocalScale(scale);
    hintIconHolder->SetActive(true);
    // Timed, not watched: rounding could bring the scale home early and hide the pack in mid-flight.
    for (float elapsed = 0; elapsed < kPopSeconds;) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Blends from the current scale, not from the first one, so the growth speeds ahead of a
        // straight line: at 0.5 seconds a single frame closes half of the remaining gap. At the
        // full second the factor reaches 1.
        scale = Lerp(scale, kFullScale, elapsed / kPopSeconds);
        hintIconHolder->SetLocalScale(scale);
    }
    co_await Seconds(kLingerSeconds);
    hintIconHolder->SetActive(false);
}

void ButtonShop::Describe(Schema<ButtonShop>& s) {
    s.Optional("num", &ButtonShop::num);
    s.Method("HintEffect", &ButtonShop::HintEffect);
}

}  // namespace bw
