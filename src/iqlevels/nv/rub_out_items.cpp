// Pictures that fade under a rubbing finger. Travel counts and not time, so slow rubbing works as well as
// fast.

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"

namespace bw {
namespace {

class EraseItem : public Component {
public:
    float distanceThreshold = 1;  ///< The finger's travel for one step.
    float eraseAmount = 0.05f;    ///< The alpha that a step takes.

    static void Describe(Schema<EraseItem>& s) {
        s.Optional("distanceThreshold", &EraseItem::distanceThreshold).Min(0);
        s.Optional("eraseAmount", &EraseItem::eraseAmount).Min(0);
    }

    void OnLoad() override {
        if (!GetComponent<SpriteRenderer>()) throw Fault("its object needs a SpriteRenderer");
    }

    /// Its area is measured once, as the level begins.
    void Start() override { area_ = TouchRect(Owner()); }

    void Update() override {
        if (!CanPlay() || Input::Touches().empty()) return;
        const Touch& touch = Input::Touches()[0];
        const bool inside = area_.Contains(touch.world);
        if (!lastP_ && inside) {
            lastP_ = touch.world;
            Log("Hmmmz");
        }
        if (lastP_ && Distance(touch.world, *lastP_) > distanceThreshold) {
            lastP_ = touch.world;
            Color& color = GetComponent<SpriteRenderer>()->color;
            // A step on what is already gone takes nothing, and decides nothing.
            if (color.a > 0) {
                color = kWhite.WithAlpha(std::max(color.a - eraseAmount, 0.f));
                OnStep(color.a);
            }
            AfterStep(inside);
        }
        if (touch.IsEnding()) EndRub();
    }

protected:
    void EndRub() { lastP_.reset(); }

private:
    virtual void OnStep(float alpha) = 0;
    virtual void AfterStep(bool /*fingerInside*/) {}

    std::optional<Vec2> lastP_;  ///< Where the last step was; empty between rubs.
    Rect area_;
};

}  // namespace

/// Rub it away to win. A rub that began on it may stray off it.
class NV48_EraseItem : public EraseItem {
public:
    Ref<N12> levelS;

    static void Describe(Schema<NV48_EraseItem>& s) {
        s.Inherit<EraseItem>();
        s.Required("levelS", &NV48_EraseItem::levelS);
    }

private:
    void OnStep(float alpha) override {
        if (alpha == 0) levelS->Win();
    }
};
BW_COMPONENT(NV48_EraseItem);

/// One of several to rub away; the finger must stay on it.
class NV115_EraseItem : public EraseItem {
public:
    bool isErased = false;

private:
    void OnStep(float alpha) override {
        constexpr float kAsGoodAsGone = 0.1f;
        if (alpha < kAsGoodAsGone) isErased = true;
    }
    void AfterStep(bool fingerInside) override {
        if (!fingerInside) EndRub();
    }
};
BW_COMPONENT(NV115_EraseItem);

/// Wins once all of them are gone.
class NV115_CheckItemsOK : public Component {
public:
    Ref<N12> levelS;
    List<Ref<NV115_EraseItem>> listItems;

    static void Describe(Schema<NV115_CheckItemsOK>& s) {
        s.Required("levelS", &NV115_CheckItemsOK::levelS);
        s.Required("listItems", &NV115_CheckItemsOK::listItems);
    }

    void Update() override {
        if (!CanPlay() || !std::ranges::all_of(listItems, [](const auto& item) { return item->isErased; }))
            return;
        GameManager::instance->EndGame();
        levelS->Win();
    }
};
BW_COMPONENT(NV115_CheckItemsOK);

}  // namespace bw
