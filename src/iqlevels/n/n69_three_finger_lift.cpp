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

    // Each touch in turn: a finger that lands on the rock is noted, the push is judged, and a finger that
    // lifts anywhere makes the fingers begin again.
    void Update() override {
        constexpr int kFingersNeeded = 3;
        if (!CanPlay()) return;
        for (const Touch& touch : Input::Touches()) {
            if (BeginsIn(touch, area_)) {
                TapEffect::On(touch.world);
                listFirstPos_.push_back(touch);
                onTouch();
            }
            if (listFirstPos_.Count() >= kFingersNeeded) {
                Log("Hey");
                bool hasPushed = true;
                for (const Pointer& first : listFirstPos_) {
                    const Touch* now = Input::FindTouch(first.id);
                    if (!now) {
                        hasPushed = false;
                        continue;
                    }
                    Log("({}, {})  ({}, {})", now->world.x, now->world.y, first.world.x, first.world.y);
                    if (now->world.y - first.world.y < minDis_) hasPushed = false;
                }
                if (hasPushed) levelS->Win();
            }
            if (touch.IsEnding()) listFirstPos_.clear();
        }
    }

private:
    Rect area_;
    float minDis_ = 0;
    /// Each finger as it landed, told apart by its id, so that a finger elsewhere spoils nothing.
    List<Pointer> listFirstPos_;
};
BW_COMPONENT(N69_Rock);

}  // namespace bw
