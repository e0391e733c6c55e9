#pragma once

#include "engine/gameplay.h"

namespace bw {

class TextDrawable;

/// The hint packs, from the single hint to the largest.
BW_ENUM(NumberHintEffect, n0, n1, n2, n3, n4, n5, n6);

/// A pack of hints that swells as it flies from where it was won to the counter.
class HintAddEffect : public Component {
public:
    static constexpr int kPackPictures = 6;
    static inline Ref<HintAddEffect> instance;

    Ref<TextDrawable> countText;
    Ref<Object> hintIconHolder;
    Ref<Object> desP;
    List<Ref<Object>> listPack;

    static void Describe(Schema<HintAddEffect>& s);

    /// `startPoint` is in the world.
    void EffectOn(Vec2 startPoint, NumberHintEffect num);
    /// With the pack's picture, but another number.
    void EffectOn2(Vec2 startPoint, NumberHintEffect num, int reward);

    void OnCreate() override;

private:
    Sequence Fly(Vec2 destination);
    Sequence Pop();
};

/// A button that sends its pack flying.
class ButtonShop : public Component {
public:
    NumberHintEffect num = NumberHintEffect::n0;

    static void Describe(Schema<ButtonShop>& s);

    void HintEffect() { HintAddEffect::instance->EffectOn(Position(), num); }
};

}  // namespace bw
