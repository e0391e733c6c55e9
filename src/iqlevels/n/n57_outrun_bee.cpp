#include <string>

#include "engine/render/text_drawable.h"
#include "iqkit/host/shared_hosts.h"
#include "iqkit/input/fingers.h"
#include "iqkit/teaser.h"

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

    void LateUpdate() override {
        const FingerHold::State state = finger_.Update(kAnywhere, CanPlay());
        if (!isDead_ && state != FingerHold::State::None && CanPlay())
            Chase(state == FingerHold::State::Ended);
        if (isDead_ && Input::Touches().empty()) Restart();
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
    static inline const Rect kAnywhere = Rect::Around({}, {1000, 1000});

    void Chase(bool lifted) {
        holdTime_ += Time::Delta();
        SetPosition(Lerp(Position(), finger_.Point(), speed));
        if (Distance(Position(), finger_.Point()) <= kReach) return EndRun(false);
        timeAns -= Time::Delta();
        ShowTime();
        if (timeAns < 1) return EndRun(true);
        if (lifted && holdTime_ > kGrace) EndRun(false);
    }

    void EndRun(bool won) {
        isDead_ = true;
        levelS->Judge(won);
    }

    void ShowTime() { timeText->text = std::to_string(static_cast<int>(timeAns)); }

    FingerHold finger_;
    float holdTime_ = 0;
    bool isDead_ = false;
};
BW_COMPONENT(N57_Bee);

}  // namespace bw
