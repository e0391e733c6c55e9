/*
 * Collects a star rating. SetUp opens the panel with nothing chosen, SetStar repaints the row and
 * switches the rate button, and RateNow closes the panel and stores the flag that HasRated reads.
 * Later closes it without storing anything.
 */
#include "frame/popups/rate_panel.h"

#include "engine/device/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/economy/coin_manager.h"
#include "frame/service_hub.h"

namespace bw {
namespace {

constexpr int kStars = 5;
constexpr const char* kRatedKey = "Rate";

}  // namespace

BW_COMPONENT(RatePanel);

void RatePanel::Describe(Schema<RatePanel>& s) {
    s.Inherit<Panel>();
    s.Required("starImgs", &RatePanel::starImgs).Count(kStars);
    s.Required("starActiveSprite", &RatePanel::starActiveSprite);
    s.Required("starDeactiveSprite", &RatePanel::starDeactiveSprite);
    s.Required("starDeactivesSprite2", &RatePanel::starDeactivesSprite2);
    s.Required("rateBtn", &RatePanel::rateBtn);
    s.Method("SetStar", &RatePanel::SetStar);
    s.Method("RateNow", &RatePanel::RateNow);
    s.Method("Later", &RatePanel::Later);
}

bool RatePanel::HasRated() {
    return Prefs::GetInt(kRatedKey) != 0;
}

void RatePanel::SetUp() {
    SetStar(-1);
    CoinManager::Instance->Hide(CoinManager::kAll);
    Show();
}

// The index counts from 0 but currentStar is a count: index 2 gives 3, so stars 0 to 2 turn
// active. SetUp's -1 gives 0, which also disables the rate button.
void RatePanel::SetStar(int index) {
    currentStar = index + 1;
    rateBtn->interactable = currentStar > 0;
    for (int star = 0; star < kStars; ++star) {
        const Sprite unchosen = star == kStars - 1 ? starDeactivesSprite2 : starDeactiveSprite;
        starImgs[star]->sprite = star < currentStar ? starActiveSprite : unchosen;
    }
}

void RatePanel::RateNow() {
    if (!CloseOnce()) return;
    // Fewer stars skip the store page, yet the flag below is stored for every rating.
    if (currentStar == kStars) Services().OpenStorePage();
    Prefs::SetInt(kRatedKey, 1);
}

}  // namespace bw
