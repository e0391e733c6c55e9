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
        if (IsOnCharge() == checkIsPluggedIn_) Win();
    }

private:
    static bool IsOnCharge() {
        return Device::Battery() == BatteryStatus::Charging || Device::Battery() == BatteryStatus::Full;
    }

    void SetUp() override {
        checkIsPluggedIn_ = !IsOnCharge();
        (checkIsPluggedIn_ ? Charged : NotCharged)->SetActive(true);
    }

    bool checkIsPluggedIn_ = false;
};
BW_COMPONENT(Level15);

}  // namespace bw
