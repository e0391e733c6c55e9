#include "engine/gameplay.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/sprite_renderer.h"
#include "pinpull/play_state.h"

namespace bw {
namespace {

/// Swaps the picture on its object in the Halloween mode.
class HalloweenDress : public Component {
public:
    Sprite hlwSprite;

    static void Describe(Schema<HalloweenDress>& s) { s.Required("hlwSprite", &HalloweenDress::hlwSprite); }

    // As it is built, for a level built out of sight, and as it is shown.
    void OnLoad() override { Dress(); }
    void OnEnable() override { Dress(); }

private:
    void Dress() {
        if (IsHalloween()) GetComponent<SpriteRenderer>()->sprite = hlwSprite;
    }
};

/// Picks the picture on its object anew whenever it is shown, so that a heap does not look stamped out.
class VariedSprite : public Component {
public:
    List<Sprite> sprites;

    static void Describe(Schema<VariedSprite>& s) {
        s.Required("sprites", &VariedSprite::sprites).MinCount(1);
    }

    // Each that it may pick, so that whichever it picks is made ahead.
    void OnLoad() override {
        for (const Sprite& sprite : sprites) MakePicturesAhead(GetComponent<SpriteRenderer>(), sprite);
    }
    void OnEnable() override { GetComponent<SpriteRenderer>()->sprite = CosmeticRandom().Pick(sprites); }
};

}  // namespace

BW_COMPONENT(HalloweenDress);
BW_COMPONENT(VariedSprite);

}  // namespace bw
