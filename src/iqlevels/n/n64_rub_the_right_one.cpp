#include "engine/render/sprite_renderer.h"
#include "iqlevels/n/rubbed_item.h"

namespace bw {

/// Rub the right one until it changes. A wrong one costs, sooner and only once.
class N64_Item : public RubbedItem {
public:
    bool isTouchRightPosition = false;  ///< This is the right one.
    Sprite winSpr;

    static void Describe(Schema<N64_Item>& s) {
        s.Inherit<RubbedItem>();
        s.Optional("isTouchRightPosition", &N64_Item::isTouchRightPosition);
        s.Optional("winSpr", &N64_Item::winSpr);
    }

private:
    static constexpr float kWinsAt = 0.4f;
    static constexpr float kLosesAt = 0.8f;

    void Follow(Vec2 position) override {
        SetPosition(position);
        if (!isTouchRightPosition) {
            if (RubPast(kLosesAt)) levelS->Lose();
            return;
        }
        Rub();
        if (time >= kWinsAt) return;
        GetComponent<SpriteRenderer>()->sprite = winSpr;
        levelS->Win();
    }
};
BW_COMPONENT(N64_Item);

/// Marks something in front, whose collider keeps presses from what lies behind it.
class N64_TopItem : public Component {};
BW_COMPONENT(N64_TopItem);

}  // namespace bw
