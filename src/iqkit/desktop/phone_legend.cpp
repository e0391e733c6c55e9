#include <fmt/format.h>

#include "engine/device/date_time.h"
#include "engine/device/device.h"
#include "engine/input/desktop_phone.h"
#include "engine/input/input.h"
#include "engine/render/pictures_ahead.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "iqkit/host/iq_level_map.h"

namespace bw {

/// Tells a player with a mouse how to do what a phone can, and shows what a phone would: how it is held, the
/// time and the battery. It is the same in every teaser, so that it gives none away.
class PhoneLegend : public Component {
public:
    Ref<Object> display;  ///< All of it: shown during a teaser.
    Ref<Object> keys;     ///< The part that a player with a touch screen has no use for.
    Ref<Image> phone;
    Sprite upright, faceUp, faceDown;
    Ref<Text> clock, percent;
    Ref<Image> charge;
    Ref<Object> plug;

    static void Describe(Schema<PhoneLegend>& s) {
        s.Required("display", &PhoneLegend::display);
        s.Required("keys", &PhoneLegend::keys);
        s.Required("phone", &PhoneLegend::phone);
        s.Required("upright", &PhoneLegend::upright);
        s.Required("faceUp", &PhoneLegend::faceUp);
        s.Required("faceDown", &PhoneLegend::faceDown);
        s.Required("clock", &PhoneLegend::clock);
        s.Required("percent", &PhoneLegend::percent);
        s.Required("charge", &PhoneLegend::charge);
        s.Required("plug", &PhoneLegend::plug);
    }

    // It shows once the teaser is live, after the cover has lifted.
    void OnLoad() override { MakePicturesAhead(display); }

    void LateUpdate() override {
        const Ref<IQLevelMap> teaser = CurrentMap().As<IQLevelMap>();
        display->SetActive(teaser && teaser->IsLive());
        if (!display->IsActive()) return;
        keys->SetActive(DesktopPhone::IsInUse());
        ShowPose();
        ShowStatus();
    }

private:
    void ShowPose() {
        constexpr float kRattleDegrees = 16;
        constexpr float kRattleRadiansPerFrame = 0.9f;
        rattle_ = DesktopPhone::IsShaking() ? rattle_ + kRattleRadiansPerFrame : 0;
        const DeviceOrientation pose = Input::Orientation();
        phone->sprite = pose == DeviceOrientation::FaceUp     ? faceUp
                        : pose == DeviceOrientation::FaceDown ? faceDown
                                                              : upright;
        phone->Owner().SetLocalAngle(DesktopPhone::Angle() + kRattleDegrees * std::sin(rattle_));
    }

    void ShowStatus() {
        const DateTime now = DateTime::Now();
        clock->text = fmt::format("{:02}:{:02}", now.Hour(), now.Minute());
        charge->fillAmount = Device::BatteryLevel();
        percent->text = fmt::format("{}%", std::lround(Device::BatteryLevel() * 100));
        plug->SetActive(Device::IsPluggedIn());
    }

    float rattle_ = 0;
};
BW_COMPONENT(PhoneLegend);

}  // namespace bw
