#include "engine/render/text_drawable.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

namespace bw {

/// Marks a level that is won by rubbing out writing; its host is N12.
class N77 : public Component {};
BW_COMPONENT(N77);

/// The writing, on an object with a text and a box collider. A rub begins in the box and may go on outside.
class N77_Item : public Component {
public:
    Ref<N12> levelS;
    float distanceThreshold = 1;  ///< How far the finger travels for one step.
    float eraseAmount = 0.05f;    ///< The alpha that a step removes.
    Ref<Object> eraser;           ///< Shown under the finger, if given.

    static void Describe(Schema<N77_Item>& s) {
        s.Required("levelS", &N77_Item::levelS);
        s.Optional("distanceThreshold", &N77_Item::distanceThreshold).Min(0);
        s.Optional("eraseAmount", &N77_Item::eraseAmount).Min(0);
        s.Optional("eraser", &N77_Item::eraser);
    }

    void Start() override { area_ = TouchRect(Owner()); }
    bool IsIn(Vec2 point) const { return area_.Contains(point); }

    void Update() override {
        // A rub that the play gate interrupts goes on when it opens again.
        if (!CanPlay() || Input::Touches().empty()) return;
        const Touch& touch = Input::Touches()[0];
        if (!lastP_ && IsIn(touch.world)) {
            lastP_ = touch.world;
            Log("Hmmmz");
        }
        if (!lastP_) return;
        if (eraser) {
            eraser->SetActive(true);
            eraser->SetPosition(touch.world);
        }
        if (Distance(touch.world, *lastP_) > distanceThreshold) {
            lastP_ = touch.world;
            Fade();
        }
        if (touch.IsEnding()) Lift();
    }

private:
    void Lift() {
        lastP_.reset();
        if (eraser) eraser->SetActive(false);
    }

    /// Without a text there is nothing to rub out, and the level cannot be won.
    void Fade() {
        constexpr float kRounding = 1e-4f;
        const Ref<TextDrawable> text = GetComponent<TextDrawable>();
        if (!text || text->color.a <= 0) return;
        float& ink = text->color.a;
        ink -= eraseAmount;
        if (ink > kRounding) return;
        ink = 0;
        if (CanPlay()) levelS->Win();
    }

    Rect area_;
    std::optional<Vec2> lastP_;  ///< Where the last step was counted; empty between rubs.
};
BW_COMPONENT(N77_Item);

}  // namespace bw
