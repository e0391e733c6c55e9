#include <algorithm>

#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

namespace bw {

/// Too heavy for fewer than three fingers, which must all begin on it and push it up to `DesP`.
class N69_Rock : public Component {
public:
    Ref<Object> DesP;
    Ref<Dae> levelS;
    Event<> onTouch;  ///< The level's own flourish, for each finger that lands on it.

    static void Describe(Schema<N69_Rock>& s) {
        s.Required("DesP", &N69_Rock::DesP);
        s.Required("levelS", &N69_Rock::levelS);
        s.Optional("onTouch", &N69_Rock::onTouch);
    }

    void Start() override {
        area_ = TouchRect(Owner(), RectForm::Unscaled);
        minDis_ = DesP->Position().y - Position().y;
    }

    void Update() override {
        constexpr int kFingersNeeded = 3;
        if (!CanPlay()) return;
        for (const Touch& touch : Input::Touches()) {
            if (!BeginsIn(touch, area_)) continue;
            TapEffect::On(touch.world);
            listFirstPos_.push_back(touch);
            onTouch();
        }
        const auto hasPushed = [&](const Pointer& first) {
            const Touch* now = Input::FindTouch(first.id);
            if (!now) return false;
            Log("({}, {})  ({}, {})", now->world.x, now->world.y, first.world.x, first.world.y);
            return now->world.y - first.world.y >= minDis_;
        };
        if (listFirstPos_.Count() >= kFingersNeeded) {
            Log("Hey");
            if (std::ranges::all_of(listFirstPos_, hasPushed)) levelS->Win();
        }
        if (std::ranges::any_of(Input::Touches(), &Touch::IsEnding)) listFirstPos_.clear();
    }

private:
    Rect area_;
    float minDis_ = 0;
    /// Each finger as it landed, told apart by its id, so that a finger elsewhere spoils nothing.
    List<Pointer> listFirstPos_;
};
BW_COMPONENT(N69_Rock);

}  // namespace bw
