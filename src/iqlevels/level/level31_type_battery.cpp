/*
 * Judges a typed number against the device's battery charge in whole percent. A tap on the button
 * calls the level's check, which parses the field, passes on the verdict and logs a wrong answer.
 */
#include <cmath>
#include "engine/device/device.h"
#include "engine/ui/input_field.h"
#include "iqkit/input/hosted_tap_item.h"
#include "iqkit/input/keypad.h"
#include "iqlevels/level/story_level.h"

namespace bw {

/// Type the battery's percentage.
class Level31 : public StoryLevel {
public:
    Ref<InputField> inputField;

    Level31() : StoryLevel() {}

    static void Describe(Schema<Level31>& s) {
        DescribeWithLead(s);
        s.Required("inputField", &Level31::inputField);
    }

    void Check() override {
        if (!CanPlay()) return;
        const std::optional<int> typed = TypedNumber(inputField->text);
        // Text that gives no number leaves the optional empty, which equals no int, so it is
        // judged wrong.
        Judge(typed == Ans());
        if (!typed) {
            Log("Lose here!");
        } else if (*typed != Ans()) {
            Log("Lose here 1!{}", *typed);
        }
    }

private:
    // Rounds to the nearest percent: a level of 0.876 gives 88, where the cast alone would cut it
    // to 87.
    static int Ans() { return static_cast<int>(std::lround(Device::BatteryLevel() * 100)); }
};
BW_COMPONENT(Level31);

/// Hands the number in.
class Level31_Button : public HostedTapItem<Level31> {
public:
    Level31_Button() : HostedTapItem(Ripple::None) {}

private:
    void OnTap() override { levelS->Check(); }
};
BW_COMPONENT(Level31_Button);

}  // namespace bw
