#include "engine/device/device.h"
#include "iqlevels/level/story_level.h"

namespace bw {

/// Plug the charger in, or pull it out if it is in.
class Level15 : public StoryLevel {
public:
    Ref<Object> Charged;     ///< The scene that asks for the charger.
    Ref<Object> NotCharged;  ///< The scene that asks for it to be pulled.

    Level15() : StoryLevel({.startWait = 0, .winWait = 0.8f, .loseWait = 0.8f}) {}

    static void Describe(Schema<Level15>& s) {
        s.Inherit<StoryLevel>();
        s.Required("Charged", &Level15::Charged);
        s.Required("NotCharged", &Level15::NotCharged);
    }

    void Update() override { Check(); }

    void Check() override {
        if (didWin) return;  // The first change wins, once.
        if (checkIsPluggedIn_ ? IsOnCharge() : IsOffCharge()) Win();
    }

private:
    // Plugged in and charging, or full; not charging counts as off charge, since a phone that is plugged in
    // or pulled out as asked would otherwise never win. A status that the phone cannot tell is neither.
    static bool IsOnCharge() {
        return Device::Battery() == BatteryStatus::Charging || Device::Battery() == BatteryStatus::Full;
    }
    static bool IsOffCharge() {
        return Device::Battery() == BatteryStatus::Discharging ||
               Device::Battery() == BatteryStatus::NotCharging;
    }

    /// A phone that starts full (or cannot tell) is shown neither scene, and wins once it is off charge.
    void SetUp() override {
        if (IsOffCharge()) {
            checkIsPluggedIn_ = true;
            Charged->SetActive(true);
        } else if (Device::Battery() == BatteryStatus::Charging) {
            NotCharged->SetActive(true);
        } else {
            Log("Level ERROR!");
        }
    }

    bool checkIsPluggedIn_ = false;
};
BW_COMPONENT(Level15);

}  // namespace bw
