#pragma once

#include "engine/device/date_time.h"
#include "engine/gameplay.h"
#include "frame/economy/countdown.h"

namespace bw {

class Text;

/// Counts down to the next New Year.
class TimeCounter : public Component {
public:
    Ref<Text> dayText, hourText, minuteText, secondText;

    static void Describe(Schema<TimeCounter>& s);
    void OnEnable() override { ticker_.Reset(); }
    void Update() override;

private:
    SecondTicker ticker_;
};

}  // namespace bw
