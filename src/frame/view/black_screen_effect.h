#pragma once

#include "engine/gameplay.h"

namespace bw {

class Image;

/// Dips the whole screen to black, for teasers that change their scene unseen.
class BlackScreenEffect : public Component {
public:
    static inline Ref<BlackScreenEffect> instance;

    Ref<Image> im;  ///< By default the first image below this object.

    static void Describe(Schema<BlackScreenEffect>& s);
    void Start() override;

    /// Black after half of `time` seconds, clear again after all of it.
    void On(float time);

private:
    Sequence DoDip(float time);
    Sequence DoFadeTo(float alpha, float time);
};

}  // namespace bw
