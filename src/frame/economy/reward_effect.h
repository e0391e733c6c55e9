#pragma once

#include "engine/gameplay.h"
#include "engine/render/sprite.h"

namespace bw {

class Image;

/// A burst of coins that fly into a counter. It is only a display, and runs on real time.
class RewardEffect : public Component {
public:
    static inline Ref<RewardEffect> Instance;

    Ref<Object> holderCoin;  ///< The parent of the pooled icons.
    Ref<Image> prefabCoin;   ///< Hidden; copied as the pool grows.
    List<Ref<Object>> targets;
    List<Sprite> sprites;

    static void Describe(Schema<RewardEffect>& s);
    void OnCreate() override { Instance = this; }

    /// Sends `amount` icons from an interface object to an entry of `targets`, after `delay` seconds.
    /// Ignored while an earlier burst is still releasing its icons.
    void SetUp(int amount, Ref<Object> from, bool quick, int target = 0, float delay = 0, int sprite = 0);
    /// Ends the burst, for a screen that closes under it.
    void Clear();

private:
    Sequence DoRelease(int amount, Ref<Object> from, float seconds, Ref<Object> target, float delay,
                       Sprite sprite);
    Sequence DoFly(Ref<Object> icon, Vec2 origin, Ref<Object> target);

    List<Ref<Image>> icons_;
    bool isActive_ = false;
};

}  // namespace bw
