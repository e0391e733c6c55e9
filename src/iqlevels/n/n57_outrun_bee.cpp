#include <algorithm>
#include <string>

#include "engine/input/input.h"
#include "engine/render/text_drawable.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/teaser.h"
#include "iqlevels/n/finger_ripples.h"

namespace bw {

/// Chases the player's finger, which must stay down and out of reach until the countdown ends.
class N57_Bee : public Component {
public:
    float speed = 0.02f;  ///< The share of the distance that it covers each frame.
    Ref<Dae> levelS;
    float timeAns = kRunSeconds;
    Ref<TextDrawable> timeText;

    static void Describe(Schema<N57_Bee>& s) {
        s.Optional("speed", &N57_Bee::speed);
        s.Required("levelS", &N57_Bee::levelS);
        s.Optional("timeAns", &N57_Bee::timeAns);
        s.Required("timeText", &N57_Bee::timeText);
        s.Method("Restart", &N57_Bee::Restart);
    }

    void Start() override { ShowTime(); }

    /// The chase follows the first touch on the screen, whichever finger that is.
    void LateUpdate() override {
        const List<Touch> touches = LevelTouches();
        if (!isDead_ && !touches.empty() && CanPlay()) Chase(touches[0]);
        if (isDead_ && touches.empty()) Restart();
    }

    void Restart() {
        holdTime_ = 0;
        isDead_ = false;
        timeAns = kRunSeconds;
        Owner().SetLocalPosition({0, kPerchY});
    }

private:
    static constexpr float kRunSeconds = 5;
    static constexpr float kPerchY = -0.54f;
    static constexpr float kReach = 0.7f;
    /// Seconds of holding within which the finger may still be lifted.
    static constexpr float kGrace = 0.5f;

    void Chase(const Touch& touch) {
        holdTime_ += Time::Delta();
        SetPosition(Lerp(Position(), touch.world, std::clamp(speed, 0.f, 1.f)));
        if (Distance(Position(), touch.world) <= kReach) return EndRun(false);
        timeAns -= Time::Delta();
        ShowTime();
        if (static_cast<int>(timeAns) <= 0) {
            timeAns = 0;
            return EndRun(true);
        }
        if (touch.IsEnding() && holdTime_ > kGrace) EndRun(false);
    }

    void EndRun(bool won) {
        isDead_ = true;
        levelS->Judge(won);
    }

    void ShowTime() { timeText->text = std::to_string(static_cast<int>(timeAns)); }

    float holdTime_ = 0;
    bool isDead_ = false;
};
BW_COMPONENT(N57_Bee);

}  // namespace bw
