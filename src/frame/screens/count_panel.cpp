/*
 * Steps a number by the signed amount given to UpdateText and redraws it, then lets Submit compare
 * it with the target. A match goes to the current map's Check; any other count calls its Lose.
 */
#include "frame/screens/count_panel.h"

#include "engine/render/text_drawable.h"
#include "frame/flow/level_map.h"

namespace bw {

BW_COMPONENT(CountPanel);

void CountPanel::Describe(Schema<CountPanel>& s) {
    s.Optional("current", &CountPanel::current);
    s.Required("target", &CountPanel::target);
    s.Required("countText", &CountPanel::countText);
    s.Method("UpdateText", &CountPanel::UpdateText);
    s.Method("Submit", &CountPanel::Submit);
}

void CountPanel::UpdateText(int dir) {
    current += dir;
    countText->text = std::to_string(current);
}

void CountPanel::Submit() {
    if (current == target) {
        CurrentMap()->Check();
    } else {
        CurrentMap()->Lose();
    }
}

}  // namespace bw
