#include "engine/animation/animator.h"
#include "engine/gameplay.h"
#include "engine/ui/image.h"
#include "tiles/game_master.h"

namespace bw {

/// Warns as the time bar empties: it changes colour twice, and at the last the clock rings.
class TimeBar : public Component {
public:
    Ref<Image> bar;
    Ref<Animator> clock;  ///< Has the states "idle" and "alarm".
    Sprite plenty, low, critical;

    static void Describe(Schema<TimeBar>& s) {
        s.Required("bar", &TimeBar::bar);
        s.Required("clock", &TimeBar::clock);
        s.Required("plenty", &TimeBar::plenty);
        s.Required("low", &TimeBar::low);
        s.Required("critical", &TimeBar::critical);
    }

    void LateUpdate() override {
        const float left = bar->fillAmount;
        bar->sprite = left < kCriticalShare ? critical : left < kLowShare ? low : plenty;
        clock->Play(left < kCriticalShare && !GameMaster::instance->isGameOver ? "alarm" : "idle");
    }

private:
    static constexpr float kLowShare = 0.45f;
    static constexpr float kCriticalShare = 0.2f;
};

BW_COMPONENT(TimeBar);

}  // namespace bw
